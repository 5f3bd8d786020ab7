#include "platform/window/window_scaling.h"

#include <algorithm>

#include "toolkit/raster/pixel_buffer.h"

namespace platform {

namespace {

using toolkit::surface_height;
using toolkit::surface_width;

// A whole-number scale this close to the largest fit loses little size and keeps pixels square.
constexpr int whole_scale_least_percent = 85;

SurfacePlacement centred(int output_width, int output_height, int width, int height) {
    return {(output_width - width) / 2, (output_height - height) / 2, width, height};
}

}  // namespace

int SurfacePlacement::window_x(int surface_x) const { return left + surface_x * width / surface_width; }

int SurfacePlacement::window_y(int surface_y) const { return top + surface_y * height / surface_height; }

SurfacePlacement place_surface(int output_width, int output_height, Scaling scaling) {
    const int whole = std::min(output_width / surface_width, output_height / surface_height);
    // The largest 4:3 picture: `units` of 4 x 3 pixels, so its sides keep the surface's ratio.
    const int units = std::max(1, std::min(output_width / 4, output_height / 3));
    const int fit_width = 4 * units;
    const bool whole_is_large_enough =
        whole >= 1 && 100 * whole * surface_width >= whole_scale_least_percent * fit_width;
    if (scaling == Scaling::whole || whole_is_large_enough) {
        const int scale = std::max(1, whole);
        return centred(output_width, output_height, scale * surface_width, scale * surface_height);
    }
    return centred(output_width, output_height, fit_width, 3 * units);
}

}  // namespace platform
