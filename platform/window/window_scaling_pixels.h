#pragma once
// The surface's colour numbers made into the window's 0xAARRGGBB pixels at the placed size.
// Each window pixel is the average of the surface pixels it covers, each weighted by the area
// it covers: at a whole-number scale that is one surface pixel, so pixels stay exact squares;
// at any other size the colours blend only along the surface's pixel edges, so the picture
// stays sharp and every surface pixel keeps its share of the screen. (Enlarging by a whole
// number with nearest-neighbour and then reducing by area averaging gives exactly this.)
// Done here rather than by the renderer's filter, so the window's pixels are the same on every
// machine.
#include <cstdint>
#include <vector>

#include "toolkit/raster/pixel_buffer.h"

namespace platform {

class PictureScaler {
public:
    PictureScaler(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Fills `picture` with width() x height() pixels, row by row.
    void scale(const toolkit::PixelBuffer& surface, std::vector<std::uint32_t>& picture);

private:
    // One surface pixel's share of a window pixel, in units that sum to the surface's side.
    struct Share {
        int source;
        std::uint32_t weight;
    };
    using Shares = std::vector<Share>;

    static std::vector<Shares> shares_along(int surface_side, int window_side);
    static std::uint32_t pixel_over(const toolkit::PixelBuffer& surface, const Shares& down,
                                    const Shares& across);

    int width_;
    int height_;
    std::vector<Shares> column_shares_;
    std::vector<Shares> row_shares_;
};

}  // namespace platform
