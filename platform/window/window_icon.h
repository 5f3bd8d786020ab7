#pragma once
// One size of the window's icon, as the program hands it to the window.
#include <cstdint>
#include <vector>

namespace platform {

// `side` x `side` pixels, 0xAARRGGBB row by row.
struct WindowIcon {
    int side = 0;
    std::vector<std::uint32_t> argb;
};

}  // namespace platform
