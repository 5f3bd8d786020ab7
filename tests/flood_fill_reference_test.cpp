// The span flood fill against a plain pixel-by-pixel fill, on random pictures.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "toolkit/raster/raster.h"

using toolkit::PixelBuffer;
using toolkit::surface_height;
using toolkit::surface_width;

namespace {

// The fill as the rule says it: every pixel 4-connected to the seed through non-border
// pixels, one pixel at a time, judged on the colours before the fill.
void reference_fill(PixelBuffer& surface, int x, int y, std::uint8_t border, std::uint8_t fill) {
    if (!PixelBuffer::contains(x, y) || surface.at(x, y) == border) return;
    std::vector<bool> reached(surface.pixels.size(), false);
    std::vector<std::pair<int, int>> pending{{x, y}};
    reached[y * surface_width + x] = true;
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        const std::pair<int, int> neighbours[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (!PixelBuffer::contains(nx, ny)) continue;
            const int index = ny * surface_width + nx;
            if (reached[index] || surface.pixels[index] == border) continue;
            reached[index] = true;
            pending.push_back({nx, ny});
        }
    }
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (reached[i]) surface.pixels[i] = fill;
}

// Each pixel is the border colour with chance `border_share`, else any colour but the
// border (the fill colour among them).
PixelBuffer random_picture(std::mt19937& random, double border_share, std::uint8_t border) {
    PixelBuffer picture;
    std::bernoulli_distribution is_border(border_share);
    std::uniform_int_distribution<int> colour(0, 15);
    for (auto& pixel : picture.pixels) {
        int c = colour(random);
        while (c == border) c = colour(random);
        pixel = is_border(random) ? border : static_cast<std::uint8_t>(c);
    }
    return picture;
}

::testing::AssertionResult same_pixels(const PixelBuffer& expected, const PixelBuffer& actual) {
    for (int y = 0; y < surface_height; ++y)
        for (int x = 0; x < surface_width; ++x)
            if (expected.at(x, y) != actual.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is " << int{actual.at(x, y)}
                       << ", the pixel-by-pixel fill makes it " << int{expected.at(x, y)};
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(FloodFill, matches_a_pixel_by_pixel_fill_on_random_pictures) {
    // Densities around 0.4 make long ragged regions, the rest many small ones or one
    // big one; seeds at the corners and edges test the clipping of the spans.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> any_x(0, surface_width - 1), any_y(0, surface_height - 1);
    const std::uint8_t border = 15;
    for (const double border_share : {0.0, 0.02, 0.2, 0.35, 0.4, 0.45, 0.6}) {
        for (const std::uint8_t fill : {std::uint8_t{12}, std::uint8_t{0}, border}) {
            const PixelBuffer picture = random_picture(random, border_share, border);
            const int seeds[][2] = {{any_x(random), any_y(random)},
                                    {0, 0},
                                    {surface_width - 1, surface_height - 1},
                                    {any_x(random), 0},
                                    {surface_width - 1, any_y(random)}};
            for (const auto& [x, y] : seeds) {
                SCOPED_TRACE(testing::Message() << "border share " << border_share << ", fill "
                                                << int{fill} << ", seed (" << x << "," << y << ")");
                PixelBuffer expected = picture, actual = picture;
                reference_fill(expected, x, y, border, fill);
                flood_fill(actual, x, y, border, fill);
                EXPECT_TRUE(same_pixels(expected, actual));
            }
        }
    }
}

TEST(FloodFill, matches_a_pixel_by_pixel_fill_in_random_mazes_of_walls) {
    // Walls of lines and rectangle outlines: long spans cut at every offset within a word.
    std::mt19937 random(14);
    std::uniform_int_distribution<int> any_x(-20, surface_width + 20), any_y(-20, surface_height + 20);
    std::uniform_int_distribution<int> on_x(0, surface_width - 1), on_y(0, surface_height - 1);
    for (int maze = 0; maze < 12; ++maze) {
        PixelBuffer picture;
        for (int wall = 0; wall < 60; ++wall) {
            if (wall % 2)
                toolkit::draw_line(picture, any_x(random), any_y(random), any_x(random), any_y(random), 15);
            else
                toolkit::draw_rectangle(picture, any_x(random), any_y(random), any_x(random),
                                        any_y(random), 15);
        }
        for (int seed = 0; seed < 4; ++seed) {
            const int x = on_x(random), y = on_y(random);
            SCOPED_TRACE(testing::Message() << "maze " << maze << ", seed (" << x << "," << y << ")");
            PixelBuffer expected = picture, actual = picture;
            reference_fill(expected, x, y, 15, 4);
            flood_fill(actual, x, y, 15, 4);
            EXPECT_TRUE(same_pixels(expected, actual));
        }
    }
}
