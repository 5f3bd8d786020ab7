#pragma once
// The window's icon: the title screen as the pupil sees it at its first pause, reduced to a
// square with clear corners above and below. Made at build time by running the lesson's own
// title screen (tools/make_window_icon.cpp).
#include <cstdint>

namespace platform {

constexpr int window_icon_side = 64;
// 0xAARRGGBB, row by row.
extern const std::uint32_t window_icon_argb[window_icon_side * window_icon_side];

}  // namespace platform
