// Exact pixels of the raster operations, on a buffer of colour numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/raster/raster.h"

using toolkit::PixelBuffer;

namespace {

// In the strings picture() returns, 15, 12 and 10 read as f, c and a, and an untouched pixel reads
// as 0.
constexpr std::uint8_t white = 15;
constexpr std::uint8_t red = 12;
constexpr std::uint8_t green = 10;

// Draws a picture whose rows start at (x, y): '#' WHITE, 'r' LIGHTRED, '.' left as it is.
void paint(PixelBuffer& surface, int x, int y, const std::vector<std::string>& rows) {
    // Characters other than '#' and 'r' write nothing, so a picture can be laid over pixels that
    // are already set.
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char c = rows[row][column];
            if (c == '#') surface.set(x + column, y + row, white);
            if (c == 'r') surface.set(x + column, y + row, red);
        }
}

// The picture of (x, y) .. (x + width - 1, y + height - 1): colour numbers as hex digits.
std::vector<std::string> picture(const PixelBuffer& surface, int x, int y, int width, int height) {
    std::vector<std::string> rows;
    for (int row = 0; row < height; ++row) {
        std::string text;
        // A pixel's value indexes a string of sixteen digits, so the surface may hold only 0 to 15
        // here.
        for (int column = 0; column < width; ++column)
            text += "0123456789abcdef"[surface.at(x + column, y + row)];
        rows.push_back(text);
    }
    return rows;
}

// Scans the whole surface, so a stray pixel far from the tested shape also changes the result.
int count(const PixelBuffer& surface, std::uint8_t colour) {
    int n = 0;
    for (const auto pixel : surface.pixels) n += pixel == colour;
    return n;
}

}  // namespace

TEST(Line, every_octant_is_connected_inclusive_and_the_same_both_ways) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The first eight ends lie one in each octant around (10,10); then come a vertical, a
    // horizontal, a diagonal and a single point. For (30,17) the longer axis has 20 steps, which
    // makes 21 pixels; the point makes 1.
    const Case cases[] = {{10, 10, 30, 17}, {10, 10, 17, 30}, {10, 10, 3, 30},  {10, 10, -10, 17},
                          {10, 10, -10, 3}, {10, 10, 3, -10}, {10, 10, 17, -10}, {10, 10, 30, 3},
                          {10, 10, 10, 30}, {10, 10, 30, 10}, {10, 10, 30, 30},  {10, 10, 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << ","
                                        << c.y2 << ")");
        PixelBuffer forward, backward;
        // The shift by 100 keeps ends such as x = -10 on the surface, at 90; clipping would
        // otherwise take pixels and spoil the count.
        draw_line(forward, c.x1 + 100, c.y1 + 100, c.x2 + 100, c.y2 + 100, white);
        draw_line(backward, c.x2 + 100, c.y2 + 100, c.x1 + 100, c.y1 + 100, white);
        // Comparing whole buffers means that rounding between two rows or columns must choose the
        // same pixel from either end.
        EXPECT_EQ(forward.pixels, backward.pixels);
        EXPECT_EQ(forward.at(c.x1 + 100, c.y1 + 100), white);
        EXPECT_EQ(forward.at(c.x2 + 100, c.y2 + 100), white);
        // One pixel per step along the longer axis: no gaps and no doubled steps.
        EXPECT_EQ(count(forward, white),
                  std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
    }
}

TEST(Line, is_clipped_to_the_surface) {
    PixelBuffer surface;
    // The line has 26 pixels, and the 20 with negative coordinates are dropped.
    draw_line(surface, -20, -20, 5, 5, white);
    EXPECT_EQ(count(surface, white), 6);  // (0,0) .. (5,5)
    EXPECT_EQ(surface.at(0, 0), white);

    PixelBuffer far_away;
    // This line lies wholly right of x = 639, so it must add nothing to the count of 10 below.
    draw_line(far_away, 700, -5, 900, 600, white);
    draw_line(far_away, 630, 475, 660, 485, white);
    EXPECT_EQ(count(far_away, white), 10);  // x 630 .. 639 of the second line stay on
    // Clipping must not bend the line: it falls 10 rows over 30 columns, so 9 steps from x = 630
    // bring it from y = 475 to 478.
    EXPECT_EQ(far_away.at(639, 478), white);
}

TEST(Rectangle, has_all_four_corners_and_an_empty_inside) {
    PixelBuffer surface;
    draw_rectangle(surface, 3, 2, 7, 5, white);
    // The window leaves a margin on all four sides, so a side drawn one pixel too far would show.
    EXPECT_EQ(picture(surface, 0, 0, 9, 7), (std::vector<std::string>{
                                                "000000000",
                                                "000000000",
                                                "000fffff0",
                                                "000f000f0",
                                                "000f000f0",
                                                "000fffff0",
                                                "000000000",
                                            }));
}

TEST(Bar, fills_its_rectangle_inclusive_whichever_corners_come_first) {
    PixelBuffer surface, swapped;
    fill_bar(surface, 2, 1, 4, 3, red);
    fill_bar(swapped, 4, 3, 2, 1, red);
    EXPECT_EQ(surface.pixels, swapped.pixels);
    EXPECT_EQ(picture(surface, 0, 0, 6, 5),
              (std::vector<std::string>{"000000", "00ccc0", "00ccc0", "00ccc0", "000000"}));

    PixelBuffer clipped;
    // Only x and y 0 to 1 of this bar remain, 4 pixels; the next keeps x 638 to 639 and y 478 to
    // 479, another 4.
    fill_bar(clipped, -5, -5, 1, 1, red);
    fill_bar(clipped, 638, 478, 700, 500, red);
    EXPECT_EQ(count(clipped, red), 8);
}

TEST(FloodFill, fills_through_other_colours_and_its_own_but_not_the_border) {
    // A WHITE box holding a LIGHTRED pixel and a pixel already of the fill colour.
    PixelBuffer surface;
    paint(surface, 0, 0,
          {"#####",
           "#r..#",
           "#...#",
           "#####"});
    surface.set(3, 2, green);
    flood_fill(surface, 2, 2, white, green);
    // The window is one column and one row larger than the box, so paint that leaks to the right
    // or below shows up.
    EXPECT_EQ(picture(surface, 0, 0, 6, 5),
              (std::vector<std::string>{"fffff0", "faaaf0", "faaaf0", "fffff0", "000000"}));
}

TEST(FloodFill, is_held_by_a_diagonal_gap_and_a_missing_corner) {
    // The corner pixel (4,0) is missing and the wall steps diagonally: 4-connected filling
    // cannot pass either.
    PixelBuffer surface;
    paint(surface, 0, 0,
          {"####.",
           "#...#",
           "#..#.",
           "#.#..",
           "##..."});
    // From (3,1), a fill that also moved diagonally would escape through (4,0) or (4,2). The four
    // direct neighbours offer no such way out.
    flood_fill(surface, 1, 1, white, red);
    EXPECT_EQ(picture(surface, 0, 0, 6, 5),
              (std::vector<std::string>{"ffff00", "fcccf0", "fccf00", "fcf000", "ff0000"}));
}

TEST(FloodFill, from_a_border_pixel_or_off_the_surface_changes_nothing) {
    PixelBuffer surface;
    paint(surface, 0, 0, {"###", "#.#", "###"});
    const PixelBuffer before = surface;
    flood_fill(surface, 0, 0, white, red);
    // x = -1 and, below, x = 640 are the first columns outside the surface on either side.
    flood_fill(surface, -1, 5, white, red);
    flood_fill(surface, 640, 5, white, red);
    EXPECT_EQ(surface.pixels, before.pixels);
}

TEST(FloodFill, covers_the_whole_surface_without_running_out_of_stack) {
    PixelBuffer surface;
    // With no white pixel anywhere, only the surface edges stop the fill. All 307,200 pixels are
    // reached in one call, a depth that recursion per pixel might not survive.
    flood_fill(surface, 320, 240, white, red);
    EXPECT_EQ(count(surface, red), 640 * 480);
    // And back, through its own colour.
    flood_fill(surface, 0, 0, white, 0);
    EXPECT_EQ(count(surface, 0), 640 * 480);
}

TEST(Ellipse, full_ring_is_symmetric_bounded_and_closed) {
    struct Case {
        int x_radius, y_radius;
    };
    // The sizes run from wide rings to a small circle and a very flat one, and all fit on the
    // surface around (145,70), so no extreme is clipped.
    for (const auto& [rx, ry] : {Case{113, 25}, Case{120, 30}, Case{127, 35}, Case{5, 5}, Case{40, 3}}) {
        SCOPED_TRACE(testing::Message() << rx << " x " << ry);
        PixelBuffer surface;
        // From 90 down to -270 is a full turn whose two ends meet at the top of the ring.
        draw_ellipse(surface, 145, 70, 90, -270, rx, ry, green);
        // Each limit starts beyond the opposite edge, so the first green pixel replaces it; if
        // nothing is drawn, the checks on the limits fail.
        int left = 640, right = -1, top = 480, bottom = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (surface.at(x, y) != green) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                // A mirrored pair of columns adds up to twice the centre, 2 * 145 = 290, and a
                // pair of rows to 2 * 70 = 140.
                EXPECT_EQ(surface.at(290 - x, y), green) << "mirror in x of " << x << "," << y;
                EXPECT_EQ(surface.at(x, 140 - y), green) << "mirror in y of " << x << "," << y;
            }
        EXPECT_EQ(left, 145 - rx);
        EXPECT_EQ(right, 145 + rx);
        EXPECT_EQ(top, 70 - ry);
        EXPECT_EQ(bottom, 70 + ry);
        EXPECT_EQ(surface.at(145 + rx, 70), green);  // the right-hand end on the axis

        // Filling inside must not reach the corners outside the ring.
        flood_fill(surface, 145, 70, green, red);
        // The outside is one connected area, so a single gap would let red spread to these points.
        // For 113 x 25 the two near ones are (259,70) and (145,96).
        EXPECT_EQ(surface.at(0, 0), 0);
        EXPECT_EQ(surface.at(145 + rx + 1, 70), 0);
        EXPECT_EQ(surface.at(145, 70 + ry + 1), 0);
    }
}

TEST(Ellipse, a_partial_span_draws_only_its_arc) {
    PixelBuffer surface;
    // Angles run anticlockwise from the right while y grows downwards, so 0 degrees is (120,100)
    // and 90 degrees is (100,90). The points at 180 and 270 degrees must stay blank; an arc with y
    // reversed would light (100,110).
    draw_ellipse(surface, 100, 100, 0, 90, 20, 10, green);  // the upper-right quarter
    EXPECT_EQ(surface.at(120, 100), green);
    EXPECT_EQ(surface.at(100, 90), green);
    EXPECT_EQ(surface.at(80, 100), 0);
    EXPECT_EQ(surface.at(100, 110), 0);
}

// An arc is the pixels of its ring whose direction from the centre, in degrees as atan2 gives
// it, lies in the turn from the lesser angle to the greater, ends included.
bool on_arc_by_its_definition(int dx, int dy, int start_angle, int end_angle) {
    if (std::abs(end_angle - start_angle) >= 360) return true;
    double angle = std::atan2(-dy, dx) * 180.0 / std::acos(-1.0);
    const int from = std::min(start_angle, end_angle);
    while (angle < from) angle += 360.0;
    while (angle >= from + 360) angle -= 360.0;
    return angle <= std::max(start_angle, end_angle);
}

TEST(Ellipse, an_arc_is_its_rings_pixels_between_its_ends_exactly_at_every_angle) {
    // Rings as large as the surface holds, so that their pixels lie in every direction, and
    // ends on the axes and diagonals, where pixels lie on an end's ray, and off them.
    struct Radii {
        int x, y;
    };
    const Radii rings[] = {{0, 0}, {0, 7}, {9, 0}, {20, 10}, {120, 120}, {319, 239}, {250, 61}};
    const int starts[] = {-405, -270, -45, 0, 10, 45, 89, 90, 135, 180, 225, 270, 359, 720};
    const int sweeps[] = {0, 1, 44, 45, 90, 135, 179, 180, 181, 225, 270, 315, 359};
    const int cx = 320, cy = 240;
    for (const auto& [rx, ry] : rings) {
        PixelBuffer ring;
        draw_ellipse(ring, cx, cy, 0, 360, rx, ry, white);
        for (const int start : starts)
            for (const int sweep : sweeps)
                for (const bool backwards : {false, true}) {
                    const int from = backwards ? start + sweep : start;
                    const int to = backwards ? start : start + sweep;
                    PixelBuffer arc;
                    draw_ellipse(arc, cx, cy, from, to, rx, ry, green);
                    for (int y = cy - ry; y <= cy + ry; ++y)
                        for (int x = cx - rx; x <= cx + rx; ++x) {
                            const bool expected = ring.at(x, y) == white &&
                                                  on_arc_by_its_definition(x - cx, y - cy, from, to);
                            ASSERT_EQ(arc.at(x, y) == green, expected)
                                << "ring " << rx << " x " << ry << ", arc " << from << " to " << to
                                << ", pixel " << x - cx << "," << y - cy << " from the centre";
                        }
                }
    }
}
