/*
 * Draws text by looking up each character's rows of picture data and filling a scaled bar for each
 * horizontal run of '#'. Clipping is left to fill_bar.
 */
#include "toolkit/raster/bitmap_font.h"

#include "toolkit/raster/bitmap_glyphs.h"
#include "toolkit/raster/raster.h"

namespace toolkit {

void draw_bitmap_text(PixelBuffer& surface, int x, int y, std::string_view text, int x_scale,
                      int y_scale, std::uint8_t colour) {
    for (const char c : text) {
        const int code = static_cast<unsigned char>(c);
        // The table starts at the space, code 32, so 'A' (65) is entry 33.
        if (code >= 32 && code <= 126) {
            const auto& rows = bitmap_glyph_rows[code - 32];
            for (int row = 0; row < bitmap_glyph_size; ++row)
                // A run of glyph pixels is one block: the same pixels, two bars in five.
                for (int column = 0; column < bitmap_glyph_size;) {
                    if (rows[row][column] != '#') {
                        ++column;
                        continue;
                    }
                    int end = column + 1;
                    while (end < bitmap_glyph_size && rows[row][end] == '#') ++end;
                    // Bars include both corners, hence the - 1. With x = 10, x_scale = 2 and a run
                    // over columns 2 to 4, end is 5 and the bar spans 14 to 19, six pixels.
                    fill_bar(surface, x + column * x_scale, y + row * y_scale,
                             x + end * x_scale - 1, y + (row + 1) * y_scale - 1, colour);
                    column = end;
                }
        }
        // Runs for undrawn characters too, and once per byte.
        x += bitmap_glyph_size * x_scale;
    }
}

}  // namespace toolkit
