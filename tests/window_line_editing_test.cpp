// Answer editing by console key codes: Backspace, ESC and Enter over the shared line editor
// and its echo.
#include <gtest/gtest.h>

#include <string>

#include "platform/line_keys.h"
#include "toolkit/raster/pixel_buffer.h"

using platform::apply_line_key;
using platform::LineEditor;
using platform::LineStep;

namespace {

int white_pixels(const toolkit::PixelBuffer& surface) {
    int count = 0;
    for (const auto pixel : surface.pixels) count += pixel == 15;
    return count;
}

// Applies each byte of `keys` as a key code; stops at the key that ends the line.
std::size_t apply_keys(LineEditor& editor, const std::string& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (apply_line_key(editor, static_cast<unsigned char>(keys[i])) == LineStep::ends) return i;
    return std::string::npos;
}

}  // namespace

TEST(WindowLineEditing, keys_edit_the_line_as_a_console_does) {
    struct Case {
        const char* keys;  // \b Backspace, \x1b ESC, \r Enter
        const char* text;
        std::size_t ends_at;  // npos: the line goes on
    };
    const Case cases[] = {
        {"\b\b7", "7", std::string::npos},          // Backspace on an empty line does nothing
        {"12\x1b" "5", "5", std::string::npos},     // ESC mid-line empties it
        {"\x1b\x1b", "", std::string::npos},        // ESC on an empty line
        {"48\b9", "49", std::string::npos},
        {"3\xe9/4", "3/4", std::string::npos},      // a non-ASCII byte is ignored
        {"1\t2\x01", "12", std::string::npos},      // so are Tab and control codes
        {"4/5\r9", "4/5", 3},                       // Enter ends it; later keys are left
        {"\r", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.keys << '"');
        toolkit::PixelBuffer surface;
        LineEditor editor(surface, 40);
        EXPECT_EQ(apply_keys(editor, c.keys), c.ends_at);
        EXPECT_EQ(editor.text(), c.text);
    }
}

TEST(WindowLineEditing, escape_takes_the_echo_away_with_the_text) {
    toolkit::PixelBuffer surface;
    LineEditor editor(surface, 40);
    apply_keys(editor, "1 3/4");
    EXPECT_GT(white_pixels(surface), 0);
    apply_keys(editor, "\x1b");
    EXPECT_EQ(white_pixels(surface), 0);
    EXPECT_EQ(editor.caret_x(), 312);
}

TEST(WindowLineEditing, the_limit_holds_and_backspace_makes_room_again) {
    struct Case {
        int column;
        std::size_t limit;
    };
    for (const auto& [column, limit] : {Case{40, 41}, Case{55, 26}, Case{60, 21}}) {
        SCOPED_TRACE(column);
        toolkit::PixelBuffer surface;
        LineEditor editor(surface, column);
        apply_keys(editor, std::string(100, '9') + "\bx");
        EXPECT_EQ(editor.text(), std::string(limit - 1, '9') + "x");
        EXPECT_EQ(editor.caret_x(), 640);  // the caret has left the row: no room
    }
}
