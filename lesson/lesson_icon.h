#pragma once
// The lesson's icon, in the picture language of its screens: on black, a whole as a LIGHTRED
// box in a WHITE border, and above it the borrowed whole cut into cells. It is one set of
// rectangles on a 16-unit square, painted in order, so every size and the scalable file show
// the same picture; each size snaps the rectangles to its own pixels, which keeps the edges
// crisp and the cells apart down to 16 pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace lesson {

// The sizes the icon is drawn for, in pixels a side: the menu's and the window's.
constexpr int icon_sizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon at `side` pixels a side, opaque, 0xAARRGGBB row by row.
std::vector<std::uint32_t> icon_pixels(int side);

// The icon as an SVG document, for any size.
std::string icon_svg();

}  // namespace lesson
