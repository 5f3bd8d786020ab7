#pragma once
// The console's line editing, shared by every back end: the text kept so far and its echo,
// drawn on the surface in WHITE 8 x 16 cells from a text column of row 1.
#include <string>

#include "toolkit/raster/pixel_buffer.h"

namespace platform {

constexpr int echo_cell_width = 8;
constexpr int echo_cell_height = 16;

class LineEditor {
public:
    LineEditor(toolkit::PixelBuffer& surface, int column);

    // Keeps a printable ASCII character (32..126) while there is room; anything else is ignored.
    void type(char c);
    void erase_last();
    void erase_all();

    const std::string& text() const { return text_; }
    // Where the next character's cell starts on the surface.
    int caret_x() const;
    // At most 79 characters, and never past column 80 of the row.
    int limit() const { return limit_; }

private:
    void draw_cell(std::size_t index, char c);

    toolkit::PixelBuffer& surface_;
    int first_x_;
    int limit_;
    std::string text_;
};

}  // namespace platform
