// The web page's canvas picture: the surface in the palette's colours, the caret laid over
// the picture alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/browser/browser_frame.h"

namespace {

// Returns a pixel as 0xRRGGBB. The frame holds four bytes a pixel, red, green, blue and alpha, row
// after row, and the alpha is checked on each read.
std::uint32_t rgb_at(const platform::BrowserFrame& frame, int x, int y) {
    const std::uint8_t* pixel = frame.bytes() + (y * toolkit::surface_width + x) * 4;
    EXPECT_EQ(pixel[3], 0xFF) << "opaque at " << x << ", " << y;
    return (pixel[0] << 16) | (pixel[1] << 8) | pixel[2];
}

struct BrowserFrameTest : ::testing::Test {
    toolkit::PixelBuffer surface;
    std::unique_ptr<platform::BrowserFrame> frame = std::make_unique<platform::BrowserFrame>();
};

}  // namespace

TEST_F(BrowserFrameTest, every_colour_number_shows_as_its_palette_colour_where_it_is) {
    // The steps give each colour a pixel of its own within the picture: colour 15 lands at (560,
    // 138).
    for (int colour = 0; colour < 16; ++colour) surface.set(37 * colour + 5, 9 * colour + 3, colour);
    frame->compose(surface, std::nullopt);
    for (int colour = 0; colour < 16; ++colour)
        EXPECT_EQ(rgb_at(*frame, 37 * colour + 5, 9 * colour + 3), toolkit::palette_rgb[colour]) << colour;
    // The far corner was not set, so it shows colour 0.
    EXPECT_EQ(rgb_at(*frame, 639, 479), toolkit::palette_rgb[0]);
}

TEST_F(BrowserFrameTest, the_caret_is_a_white_bar_under_its_cell_on_the_picture_only) {
    // This pixel lies under the caret's bar, so it must turn white now and show colour 12 again
    // later.
    surface.set(324, 14, 12);
    const toolkit::PixelBuffer before = surface;
    frame->compose(surface, 320);
    // The scan reaches two pixels beyond the bar on each side, so a bar that is too large or
    // misplaced fails too.
    for (int y = 12; y < 18; ++y)
        for (int x = 318; x < 330; ++x) {
            const bool in_bar = x >= 320 && x < 328 && y >= 14 && y < 16;
            EXPECT_EQ(rgb_at(*frame, x, y), toolkit::palette_rgb[in_bar ? 15 : surface.at(x, y)])
                << x << ", " << y;
        }
    EXPECT_EQ(surface.pixels, before.pixels);

    // Composed again without it, the caret is gone: it blinks.
    frame->compose(surface, std::nullopt);
    EXPECT_EQ(rgb_at(*frame, 324, 14), toolkit::palette_rgb[12]);
}

TEST_F(BrowserFrameTest, a_caret_past_the_last_column_is_cut_at_the_edge) {
    // The bar would cover x = 636 to 643; four of its columns fit, up to 639.
    frame->compose(surface, 636);
    EXPECT_EQ(rgb_at(*frame, 639, 15), toolkit::palette_rgb[15]);
    EXPECT_EQ(rgb_at(*frame, 635, 15), toolkit::palette_rgb[0]);
    frame->compose(surface, 640);  // the caret after a full line of 80 cells: off the picture
    EXPECT_EQ(rgb_at(*frame, 639, 15), toolkit::palette_rgb[0]);
}
