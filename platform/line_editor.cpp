/*
 * Keeps the typed text and its echo in step: an accepted character is drawn in the cell after the
 * text, and a removed one is blanked. The text's length is the only cursor, so the order of
 * drawing and changing the text matters.
 */
#include "platform/line_editor.h"

#include <algorithm>

#include "toolkit/raster/bitmap_font.h"
#include "toolkit/raster/raster.h"

namespace platform {

namespace {
constexpr int buffer_characters = 79;
constexpr int row_columns = 80;
constexpr std::uint8_t echo_colour = 15;
}  // namespace

// Column 70 starts at x = 8 * 69 = 552 and leaves 81 - 70 = 11 characters; from column 81 on the
// limit is 0 and type keeps nothing.
LineEditor::LineEditor(toolkit::PixelBuffer& surface, int column)
    : surface_(surface),
      first_x_(echo_cell_width * (column - 1)),
      limit_(std::clamp(row_columns + 1 - column, 0, buffer_characters)) {}

void LineEditor::type(char c) {
    if (c < 32 || c > 126 || static_cast<int>(text_.size()) >= limit_) return;
    draw_cell(text_.size(), c);
    text_ += c;
}

void LineEditor::erase_last() {
    if (text_.empty()) return;
    // Shortened first, so that the new size is the index of the cell to blank.
    text_.pop_back();
    draw_cell(text_.size(), ' ');
}

void LineEditor::erase_all() {
    while (!text_.empty()) erase_last();
}

int LineEditor::caret_x() const {
    return first_x_ + echo_cell_width * static_cast<int>(text_.size());
}

void LineEditor::draw_cell(std::size_t index, char c) {
    // A console cell is opaque: its background is painted with the character.
    const int x = first_x_ + echo_cell_width * static_cast<int>(index);
    toolkit::fill_bar(surface_, x, 0, x + echo_cell_width - 1, echo_cell_height - 1, 0);
    toolkit::draw_bitmap_text(surface_, x, 0, std::string_view(&c, 1), 1, 2, echo_colour);
}

}  // namespace platform
