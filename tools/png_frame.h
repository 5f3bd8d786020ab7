#pragma once
// Writes the surface as a 640 x 480 indexed-colour PNG whose palette index is the colour number.
#include <string>

#include "toolkit/pixel_buffer.h"

namespace tools {

// Throws OutputFailure, and leaves no file, when the frame cannot be written in full.
void write_png_frame(const std::string& path, const toolkit::PixelBuffer&);

}  // namespace tools
