/*
 * Turns the surface's colour numbers into window pixels by area averaging, with whole-number
 * arithmetic throughout. The constructor works out once, for every window column and row, which
 * surface pixels it covers and by how much. scale() then goes down the picture row by row, and
 * pixel_over() multiplies a row's weights by a column's to get each area. Those tables are fixed
 * for one picture size, so another size needs another scaler.
 */
#include "platform/window/window_scaling_pixels.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

using toolkit::surface_height;
using toolkit::surface_width;

// Column weights add up to 640 and row weights to 480, so their products add up to this. A full
// sum of 255 x 307200 still fits in 32 bits.
constexpr std::uint32_t all_weights = surface_width * surface_height;

}  // namespace

PictureScaler::PictureScaler(int width, int height)
    : width_(width),
      height_(height),
      column_shares_(shares_along(surface_width, width)),
      row_shares_(shares_along(surface_height, height)) {}

// Measured in units of 1 / (surface_side x window_side) of the side: a surface pixel is
// window_side units long and a window pixel surface_side units, so every length is whole.
std::vector<PictureScaler::Shares> PictureScaler::shares_along(int surface_side, int window_side) {
    std::vector<Shares> shares(window_side);
    for (int i = 0; i < window_side; ++i) {
        // With 640 spread over 960, window pixel 1 runs from 640 to 1280 and surface pixels are
        // 960 long: sources 0 and 1 get 320 each.
        const long start = static_cast<long>(i) * surface_side;
        const long end = start + surface_side;
        for (long source = start / window_side; source * window_side < end; ++source) {
            const long covered = std::min(end, (source + 1) * window_side) -
                                 std::max(start, source * window_side);
            shares[i].push_back({static_cast<int>(source), static_cast<std::uint32_t>(covered)});
        }
    }
    return shares;
}

// The window pixel over the surface pixels in rows `down` and columns `across`.
std::uint32_t PictureScaler::pixel_over(const toolkit::PixelBuffer& surface, const Shares& down,
                                        const Shares& across) {
    const std::uint8_t first = surface.at(across[0].source, down[0].source) & 15;
    bool one_colour = true;
    for (const Share& row : down)
        for (const Share& column : across)
            one_colour = one_colour && (surface.at(column.source, row.source) & 15) == first;
    // Averaging equal colours would give the same value, so this shortcut changes only the time
    // taken.
    if (one_colour) return 0xFF000000u | toolkit::palette_rgb[first];  // most of any picture

    std::array<std::uint32_t, 3> rgb{};
    for (const Share& row : down) {
        for (const Share& column : across) {
            const std::uint32_t colour = toolkit::palette_rgb[surface.at(column.source, row.source) & 15];
            const std::uint32_t weight = row.weight * column.weight;
            for (int c = 0; c < 3; ++c) rgb[c] += weight * (colour >> (16 - 8 * c) & 0xFF);
        }
    }
    std::uint32_t argb = 0xFF000000u;
    // Adding half the divisor rounds to nearest: half 255 and half 0 gives 128. The result cannot
    // pass 255, so no channel spills into the next.
    for (int c = 0; c < 3; ++c) argb |= (rgb[c] + all_weights / 2) / all_weights << (16 - 8 * c);
    return argb;
}

void PictureScaler::scale(const toolkit::PixelBuffer& surface, std::vector<std::uint32_t>& picture) {
    picture.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* out = &picture[static_cast<std::size_t>(y) * width_];
        const Shares& down = row_shares_[y];
        // Rows blended from two surface rows are always computed. At scale 3, rows 1 and 2 copy
        // row 0.
        if (y > 0 && down.size() == 1 && row_shares_[y - 1].size() == 1 &&
            down[0].source == row_shares_[y - 1][0].source) {
            std::copy(out - width_, out, out);  // the same surface row as the one above
            continue;
        }
        for (int x = 0; x < width_; ++x) out[x] = pixel_over(surface, down, column_shares_[x]);
    }
}

}  // namespace platform
