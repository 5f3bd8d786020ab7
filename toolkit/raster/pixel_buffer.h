#pragma once
// The 640 x 480 surface as plain colour numbers (0..15); what every back end shows and every test reads.
#include <array>
#include <cstdint>

namespace toolkit {

constexpr int surface_width = 640;
constexpr int surface_height = 480;

struct PixelBuffer {
    std::array<std::uint8_t, surface_width * surface_height> pixels{};

    static constexpr bool contains(int x, int y) {
        return x >= 0 && x < surface_width && y >= 0 && y < surface_height;
    }
    std::uint8_t at(int x, int y) const { return pixels[y * surface_width + x]; }
    // Writes off the surface are dropped: that is the clipping every operation relies on.
    void set(int x, int y, std::uint8_t colour) {
        if (contains(x, y)) pixels[y * surface_width + x] = colour;
    }
};

// The standard 16-colour palette as 0xRRGGBB, in colour-number order.
constexpr std::array<std::uint32_t, 16> palette_rgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace toolkit
