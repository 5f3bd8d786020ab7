/*
 * Takes the tighter of the two whole-number fits and splits the leftover space evenly.
 */
#include "platform/window_scaling.h"

#include <algorithm>

#include "toolkit/pixel_buffer.h"

namespace platform {

SurfacePlacement place_surface(int output_width, int output_height) {
    // 1920 x 1080 gives min(3, 2) = 2, with margins 320 and 60.
    const int scale = std::max(1, std::min(output_width / toolkit::surface_width,
                                           output_height / toolkit::surface_height));
    const int width = toolkit::surface_width * scale;
    const int height = toolkit::surface_height * scale;
    return {scale, (output_width - width) / 2, (output_height - height) / 2, width, height};
}

}  // namespace platform
