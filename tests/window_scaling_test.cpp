// Where the surface sits in windows of many sizes, and the window pixels it becomes there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/window_scaling.h"
#include "platform/window/window_scaling_pixels.h"

using platform::Scaling;

// The sharp rule's cases, which the web page's layout is held to as well (web/tests).
TEST(WindowScaling, sharp_takes_a_whole_scale_where_nearly_as_large_as_can_fit_else_the_largest_fit) {
    std::ifstream cases(LESSON_SOURCE_DIR "/tests/sharp_scaling_cases.csv");
    ASSERT_TRUE(cases) << "tests/sharp_scaling_cases.csv";
    std::string line;
    std::getline(cases, line);  // the header
    int count = 0;
    while (std::getline(cases, line)) {
        int window_width = 0, window_height = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%d,%d", &window_width, &window_height, &width, &height), 4)
            << line;
        SCOPED_TRACE(line);
        const auto place = platform::place_surface(window_width, window_height, Scaling::sharp);
        EXPECT_EQ(place.width, width);
        EXPECT_EQ(place.height, height);
        // Centred, black around it.
        EXPECT_EQ(place.left, (window_width - width) / 2);
        EXPECT_EQ(place.top, (window_height - height) / 2);
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(WindowScaling, whole_is_always_a_whole_number_scale_centred_and_cut_at_the_edges) {
    struct Case {
        int window_width, window_height;
        int left, top, width, height;
    };
    const Case cases[] = {
        {1366, 768, 363, 144, 640, 480},
        {1920, 1080, 320, 60, 1280, 960},
        {756, 567, 58, 43, 640, 480},
        {600, 400, -20, -40, 640, 480},   // centred, cut at the edges
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window_width << " x " << c.window_height);
        const auto place = platform::place_surface(c.window_width, c.window_height, Scaling::whole);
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
