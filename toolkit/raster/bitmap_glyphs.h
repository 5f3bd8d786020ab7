#pragma once
// Picture data of the 8 x 8 bitmap font: printable ASCII 32..126, eight rows of eight '#' or '.' each.
namespace toolkit {
extern const char* const bitmap_glyph_rows[95][8];
}
