// Where the surface sits in windows of many sizes: the largest whole scale, centred.
#include <gtest/gtest.h>

#include "platform/window_scaling.h"

TEST(WindowScaling, takes_the_largest_whole_scale_that_fits_and_centres_it) {
    struct Case {
        int window_width, window_height;
        int scale, left, top;
    };
    const Case cases[] = {
        {640, 480, 1, 0, 0},       // exactly the surface
        {1279, 959, 1, 319, 239},  // one pixel short of scale 2 each way
        {1280, 960, 2, 0, 0},
        {1280, 1024, 2, 0, 32},    // 5:4, black above and below
        {1366, 768, 1, 363, 144},  // height decides
        {1920, 1080, 2, 320, 60},
        {2560, 1440, 3, 320, 0},
        {3840, 2160, 4, 640, 120}, // a HiDPI screen's real pixels
        {800, 2000, 1, 80, 760},   // width decides
        {600, 400, 1, -20, -40},   // smaller than the surface: centred, cut at the edges
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window_width << " x " << c.window_height);
        const auto place = platform::place_surface(c.window_width, c.window_height);
        EXPECT_EQ(place.scale, c.scale);
        EXPECT_EQ(place.left, c.left);
        EXPECT_EQ(place.top, c.top);
        EXPECT_EQ(place.width, 640 * c.scale);
        EXPECT_EQ(place.height, 480 * c.scale);
    }
}
