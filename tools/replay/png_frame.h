#pragma once
// Writes the surface as a 640 x 480 indexed-colour PNG whose palette index is the colour number.
#include <array>
#include <cstdint>
#include <string>

#include "toolkit/raster/pixel_buffer.h"

namespace tools {

// The surface two pixels a byte, the left one in the high nibble, as a 16-colour PNG holds
// it: every colour number fits in four bits.
struct PackedFrame {
    static constexpr int row_bytes = toolkit::surface_width / 2;
    std::array<std::uint8_t, row_bytes * toolkit::surface_height> bytes;
};
void pack_frame(const toolkit::PixelBuffer&, PackedFrame&);

// Throws OutputFailure, and leaves no file, when the frame cannot be written in full.
// Safe to call from several threads; the memory kept between frames covers this many at once.
void write_png_frame(const std::string& path, const PackedFrame&);
void write_png_frame(const std::string& path, const toolkit::PixelBuffer&);
constexpr unsigned most_frames_written_at_once = 8;

}  // namespace tools
