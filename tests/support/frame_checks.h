#pragma once
// Checks on an area of a frame; a failing check names the first pixel that breaks it and its
// colour, so a fault can be found on the frame without a debugger.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "toolkit/raster/pixel_buffer.h"

namespace testing_support {

// A rectangle of pixels, its edges included.
struct Area {
    int left, top, right, bottom;

    // The area within its one-pixel outline.
    Area inside() const { return {left + 1, top + 1, right - 1, bottom - 1}; }
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    int pixel_count() const { return (right - left + 1) * (bottom - top + 1); }
};

// As (left,top)-(right,bottom).
std::ostream& operator<<(std::ostream&, const Area&);

::testing::AssertionResult all_of_colour(const toolkit::PixelBuffer&, Area, int colour);
// Every pixel has one of the `allowed` colours.
::testing::AssertionResult only_colours(const toolkit::PixelBuffer&, Area,
                                        std::initializer_list<int> allowed);
// No pixel has any of the `absent` colours.
::testing::AssertionResult none_of_colours(const toolkit::PixelBuffer&, Area,
                                           std::initializer_list<int> absent);
bool has_colour(const toolkit::PixelBuffer&, Area, int colour);
// Every pixel of the area's four edges is `colour`; its inside is not looked at.
::testing::AssertionResult closed_outline(const toolkit::PixelBuffer&, Area, int colour);
// A cell or box as the pictures draw it: a closed WHITE outline round a LIGHTRED inside.
::testing::AssertionResult is_red_cell(const toolkit::PixelBuffer&, Area cell);
// No pixel of the area differs between the two frames.
::testing::AssertionResult unchanged(const toolkit::PixelBuffer& before,
                                     const toolkit::PixelBuffer& after, Area);

}  // namespace testing_support
