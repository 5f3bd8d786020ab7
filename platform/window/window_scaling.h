#pragma once
// Where the 640 x 480 surface sits in a window, and at what size. The picture is always 4:3
// and centred, black around it. A whole-number scale keeps every surface pixel the same square
// of window pixels; it is used where it fills at least 85 % of the width of the largest 4:3
// picture that fits. Elsewhere (1366 x 768 and most laptop screens) the picture takes that
// largest size and is scaled sharply (window_scaling_pixels.h).

namespace platform {

enum class Scaling {
    sharp,  // a whole-number scale where it is nearly as large as can fit, else the largest fit
    whole,  // always a whole-number scale
};

struct SurfacePlacement {
    int left;
    int top;
    int width;
    int height;

    // The window column where surface column `surface_x` starts (0 .. 640); the same for rows.
    int window_x(int surface_x) const;
    int window_y(int surface_y) const;
};

// `output_width` x `output_height` are the window's real pixels (not points, on HiDPI
// screens). A window smaller than the surface shows it reduced to fit with `sharp`, and at
// scale 1, centred and cut at the edges, with `whole`.
SurfacePlacement place_surface(int output_width, int output_height, Scaling scaling);

}  // namespace platform
