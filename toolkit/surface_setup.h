#pragma once
// How a program entry or a test wires the surface to a platform; the lesson never calls these.
#include <string>

#include "toolkit/backend.h"
#include "toolkit/raster/pixel_buffer.h"

namespace toolkit {

// The back end `initgraph` opens; the caller keeps it alive.
void use_backend(Backend*);
Backend& current_backend();
// The stroked font's data file, read when SMALL_FONT is first set after this call.
void use_stroke_font_file(const std::string& path);
const PixelBuffer& surface_pixels();
bool surface_is_open();

}  // namespace toolkit
