/*
 * Turns the surface's colour numbers into RGBA bytes, rewriting the whole picture on each call, so
 * a caret from the frame before disappears without being erased.
 */
#include "platform/browser/browser_frame.h"

#include "platform/line_editor.h"

namespace platform {

namespace {
// The same caret the desktop window draws: a WHITE bar on the cell's two bottom rows.
constexpr int caret_height = 2;
constexpr std::uint8_t caret_colour = 15;
}  // namespace

void BrowserFrame::compose(const toolkit::PixelBuffer& surface, std::optional<int> caret_x) {
    for (int y = 0; y < toolkit::surface_height; ++y)
        for (int x = 0; x < toolkit::surface_width; ++x) put(x, y, surface.at(x, y));
    if (!caret_x) return;
    // put() does not check its index, so the part of the bar that falls outside the surface is
    // skipped here.
    for (int y = echo_cell_height - caret_height; y < echo_cell_height; ++y)
        for (int x = *caret_x; x < *caret_x + echo_cell_width; ++x)
            if (toolkit::PixelBuffer::contains(x, y)) put(x, y, caret_colour);
}

void BrowserFrame::put(int x, int y, std::uint8_t colour) {
    // The mask keeps the index within 0 to 15. The entry is then split as 0xRRGGBB, so 0xFFFF55
    // would give 255, 255, 85.
    const std::uint32_t rgb = toolkit::palette_rgb[colour & 15];
    std::uint8_t* pixel = &rgba_[(y * toolkit::surface_width + x) * bytes_per_pixel];
    pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
    pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
    pixel[2] = static_cast<std::uint8_t>(rgb);
    pixel[3] = 0xFF;
}

}  // namespace platform
