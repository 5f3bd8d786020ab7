// Where the surface sits in windows of many sizes, and the window pixels it becomes there.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/window/window_scaling.h"
#include "platform/window/window_scaling_pixels.h"

using platform::Scaling;

TEST(WindowScaling, whole_numbers_where_nearly_as_large_as_can_fit_else_the_largest_fit) {
    struct Case {
        int window_width, window_height;
        Scaling scaling;
        int left, top, width, height;
    };
    const Case cases[] = {
        {640, 480, Scaling::sharp, 0, 0, 640, 480},       // exactly the surface
        {1280, 960, Scaling::sharp, 0, 0, 1280, 960},
        {1280, 1024, Scaling::sharp, 0, 32, 1280, 960},   // 5:4: all of the width at 2
        {1920, 1080, Scaling::sharp, 320, 60, 1280, 960}, // 2 fills 89 % of 1440 x 1080
        {2560, 1440, Scaling::sharp, 320, 0, 1920, 1440},
        {3840, 2160, Scaling::sharp, 640, 120, 2560, 1920},  // a HiDPI screen's real pixels
        {1366, 768, Scaling::sharp, 171, 0, 1024, 768},   // 1 would fill 63 %
        {1280, 800, Scaling::sharp, 108, 1, 1064, 798},   // the largest 4:3 in whole pixels
        {1600, 900, Scaling::sharp, 200, 0, 1200, 900},
        {768, 1366, Scaling::sharp, 0, 395, 768, 576},    // portrait: 1 would fill 83 %
        {752, 564, Scaling::sharp, 56, 42, 640, 480},     // 1 fills 85.1 %: kept
        {756, 567, Scaling::sharp, 0, 0, 756, 567},       // 1 fills 84.7 %: the largest fit
        {600, 400, Scaling::sharp, 34, 0, 532, 399},      // smaller than the surface: reduced
        {1366, 768, Scaling::whole, 363, 144, 640, 480},
        {1920, 1080, Scaling::whole, 320, 60, 1280, 960},
        {756, 567, Scaling::whole, 58, 43, 640, 480},
        {600, 400, Scaling::whole, -20, -40, 640, 480},   // centred, cut at the edges
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window_width << " x " << c.window_height
                                        << (c.scaling == Scaling::whole ? " whole" : " sharp"));
        const auto place = platform::place_surface(c.window_width, c.window_height, c.scaling);
        EXPECT_EQ(place.left, c.left);
        EXPECT_EQ(place.top, c.top);
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
    }
}

TEST(WindowScaling, surface_columns_and_rows_start_where_their_share_of_the_picture_does) {
    // The caret is drawn there: at 1366 x 768 the picture is 1024 x 768 from x 171, so a
    // surface pixel is 1.6 window pixels and a start falls on the window pixel it lies in.
    const auto place = platform::place_surface(1366, 768, Scaling::sharp);
    EXPECT_EQ(place.window_x(0), 171);
    EXPECT_EQ(place.window_x(312), 171 + 499);  // 499.2
    EXPECT_EQ(place.window_x(640), 171 + 1024);
    EXPECT_EQ(place.window_y(14), 22);  // 22.4
    EXPECT_EQ(place.window_y(480), 768);
    const auto whole = platform::place_surface(1280, 1024, Scaling::sharp);
    EXPECT_EQ(whole.window_x(312), 624);
    EXPECT_EQ(whole.window_y(14), 32 + 28);
}

namespace {

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint8_t white_number = 15;

std::vector<std::uint32_t> scaled(const toolkit::PixelBuffer& surface, int width, int height) {
    platform::PictureScaler scaler(width, height);
    std::vector<std::uint32_t> picture;
    scaler.scale(surface, picture);
    EXPECT_EQ(picture.size(), static_cast<std::size_t>(width) * height);
    return picture;
}

}  // namespace

TEST(WindowScaling, a_whole_scale_makes_every_surface_pixel_an_exact_square) {
    // Surface pixels (0,0) and (639,479) WHITE, (1,0) LIGHTRED; at scale 3 each is a 3 x 3
    // square, touching its neighbours' squares and nothing blended.
    toolkit::PixelBuffer surface;
    surface.set(0, 0, white_number);
    surface.set(1, 0, 12);
    surface.set(639, 479, white_number);
    const auto picture = scaled(surface, 1920, 1440);
    const auto at = [&picture](int x, int y) { return picture[y * 1920 + x]; };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            SCOPED_TRACE(testing::Message() << "square pixel " << x << ", " << y);
            EXPECT_EQ(at(x, y), white);
            EXPECT_EQ(at(3 + x, y), 0xFFFF5555u);
            EXPECT_EQ(at(1917 + x, 1437 + y), white);
        }
        EXPECT_EQ(at(6, y), black);
        EXPECT_EQ(at(y, 3), black);
        EXPECT_EQ(at(1916, 1437 + y), black);
    }
}

TEST(WindowScaling, sharp_scaling_blends_only_where_a_window_pixel_spans_two_surface_pixels) {
    // At 1024 x 768 a surface pixel is 1.6 window pixels square. Surface pixel (1,1) covers
    // window columns and rows 1..3 by 0.4, 1 and 0.2, so WHITE there becomes, by area:
    //   row 1:  41 102  20
    //   row 2: 102 255  51
    //   row 3:  20  51  10
    // with black all around.
    toolkit::PixelBuffer surface;
    surface.set(1, 1, white_number);
    const auto picture = scaled(surface, 1024, 768);
    const int grey[3][3] = {{41, 102, 20}, {102, 255, 51}, {20, 51, 10}};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(testing::Message() << "window pixel " << x << ", " << y);
            const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            const std::uint32_t level = inside ? grey[y - 1][x - 1] : 0;
            EXPECT_EQ(picture[y * 1024 + x], 0xFF000000u | level << 16 | level << 8 | level);
        }
    }
}

TEST(WindowScaling, a_surface_of_one_colour_stays_that_colour_at_any_size) {
    toolkit::PixelBuffer surface;
    surface.pixels.fill(14);  // YELLOW, 0xFFFF55: every channel differs
    for (const auto& [width, height] : {std::pair{1064, 798}, {756, 567}, {532, 399}, {64, 48}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const auto picture = scaled(surface, width, height);
        EXPECT_EQ(std::count(picture.begin(), picture.end(), 0xFFFFFF55u),
                  static_cast<long>(picture.size()));
    }
}
