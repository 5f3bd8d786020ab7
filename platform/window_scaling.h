#pragma once
// Where the 640 x 480 surface sits in a window: scaled by the largest whole number that fits,
// centred, so every surface pixel becomes the same square of window pixels; the rest is black.

namespace platform {

struct SurfacePlacement {
    int scale;
    int left;
    int top;
    int width;
    int height;
};

// `output_width` x `output_height` are the window's real pixels (not points, on HiDPI screens).
// A window smaller than the surface shows it at scale 1, centred and cut at the edges.
SurfacePlacement place_surface(int output_width, int output_height);

}  // namespace platform
