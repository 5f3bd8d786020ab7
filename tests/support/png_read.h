#pragma once
// Reads a frame back: its palette indices and its palette.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "toolkit/raster/pixel_buffer.h"

namespace testing_support {

struct PngFrame {
    int width = 0;
    int height = 0;
    bool indexed = false;
    std::vector<std::uint32_t> palette;
    toolkit::PixelBuffer pixels;
};

// Throws when the file is missing or is not a 640 x 480 indexed PNG.
PngFrame read_png_frame(const std::filesystem::path&);

}  // namespace testing_support
