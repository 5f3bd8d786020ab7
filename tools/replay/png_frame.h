#pragma once
// Writes the surface as a 640 x 480 indexed-colour PNG whose palette index is the colour number.
#include <string>

#include "toolkit/raster/pixel_buffer.h"

namespace tools {

// Throws OutputFailure, and leaves no file, when the frame cannot be written in full.
// Safe to call from several threads; the memory kept between frames covers this many at once.
void write_png_frame(const std::string& path, const toolkit::PixelBuffer&);
constexpr unsigned most_frames_written_at_once = 8;

}  // namespace tools
