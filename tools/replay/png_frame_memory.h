#pragma once
// Memory for libpng and zlib kept from one frame to the next. Every frame asks for the same
// few blocks (zlib's window and tables, some 150 KB); handed back to the system after each
// frame, as free() does with a block that large, they cost a page fault a page on the next.
#include "tools/replay/png_library.h"

namespace tools {

// From now on `png` takes its memory from the blocks kept, and keeps what it frees.
void keep_frame_memory(const PngLibrary&, png_structp png);

}  // namespace tools
