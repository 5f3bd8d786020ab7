#pragma once
// The 8 x 8 bitmap font: each glyph pixel drawn as a block of x_scale by y_scale surface pixels.
#include <cstdint>
#include <string_view>

#include "toolkit/raster/pixel_buffer.h"

namespace toolkit {

constexpr int bitmap_glyph_size = 8;

// Draws only the glyphs' own pixels; a character outside printable ASCII leaves its cell empty.
void draw_bitmap_text(PixelBuffer&, int x, int y, std::string_view text, int x_scale, int y_scale,
                      std::uint8_t colour);

}  // namespace toolkit
