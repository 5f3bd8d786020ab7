#pragma once
// Text at the shared text cursor: every text of the lesson is printed here.
#include <cstdint>

extern std::int16_t text_x;
extern std::int16_t text_y;

// Formats into a 140-character buffer (longer text is cut), draws it at (x, y) in the current
// colour and style, moves y down one text height plus 2, and returns the formatted length.
int cursor_printf(std::int16_t& x, std::int16_t& y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Places the text cursor at (x, y) and prints there, as every screen places its texts.
int print_at(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
