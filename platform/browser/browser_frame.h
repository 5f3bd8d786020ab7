#pragma once
// The picture a web page's canvas shows: the surface's colour numbers as RGBA bytes, with the
// answer's caret laid over the picture only (the surface itself is never drawn on).
#include <array>
#include <cstdint>
#include <optional>

#include "toolkit/raster/pixel_buffer.h"

namespace platform {

class BrowserFrame {
public:
    static constexpr int bytes_per_pixel = 4;
    static constexpr int byte_count = toolkit::surface_width * toolkit::surface_height * bytes_per_pixel;

    // The caret, when given, is the bar under the echo cell that starts at `caret_x`.
    void compose(const toolkit::PixelBuffer& surface, std::optional<int> caret_x);
    const std::uint8_t* bytes() const { return rgba_.data(); }

private:
    void put(int x, int y, std::uint8_t colour);

    std::array<std::uint8_t, byte_count> rgba_{};
};

}  // namespace platform
