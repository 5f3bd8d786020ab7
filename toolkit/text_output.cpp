/*
 * Formats printf-style text and draws it at a cursor that then drops by one line, so that
 * successive calls stack downwards from the same x. One entry point moves a cursor the caller
 * owns, the other first sets the shared one.
 */
#include "toolkit/text_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "toolkit/graphics_surface.h"

std::int16_t text_x = 0;
std::int16_t text_y = 0;

namespace {

int print_formatted(std::int16_t& x, std::int16_t& y, const char* format, va_list arguments) {
    char buffer[140];
    const int count = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    outtextxy(x, y, buffer);
    // Measured in the style now set, whatever the text: with "H" 16 high, y goes from 100 to 118.
    y = static_cast<std::int16_t>(y + textheight("H") + 2);
    // What was kept, not what would have been: longer text is cut to the buffer.
    return count < 0 ? count : std::min(count, static_cast<int>(sizeof buffer) - 1);
}

}  // namespace

int cursor_printf(std::int16_t& x, std::int16_t& y, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int count = print_formatted(x, y, format, arguments);
    va_end(arguments);
    return count;
}

int print_at(int x, int y, const char* format, ...) {
    text_x = static_cast<std::int16_t>(x);
    text_y = static_cast<std::int16_t>(y);
    va_list arguments;
    va_start(arguments, format);
    const int count = print_formatted(text_x, text_y, format, arguments);
    va_end(arguments);
    return count;
}
