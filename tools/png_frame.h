#pragma once
// Writes the surface as a 640 x 480 indexed-colour PNG whose palette index is the colour number.
#include <string>

#include "toolkit/pixel_buffer.h"

namespace tools {

// False when the file cannot be written.
bool write_png_frame(const std::string& path, const toolkit::PixelBuffer&);

}  // namespace tools
