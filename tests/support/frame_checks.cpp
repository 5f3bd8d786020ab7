/*
 * Checks the pixels of a rectangle in a drawn frame and explains a failure by the first pixel that
 * breaks the rule. The colour checks pass a test for one colour to every_pixel, which does the
 * scan; the outline and cell checks are built from those in turn. Comparing two frames has a scan
 * of its own, as it needs both pixels.
 */
#include "support/frame_checks.h"

#include <algorithm>
#include <string>

#include "toolkit/graphics_surface.h"

namespace testing_support {

using toolkit::PixelBuffer;

namespace {

bool among(int colour, std::initializer_list<int> colours) {
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

std::string listed(std::initializer_list<int> colours) {
    std::string list;
    for (int colour : colours) list += (list.empty() ? "" : ", ") + std::to_string(colour);
    return list;
}

// Success when `ok(colour)` holds for every pixel of `area`; otherwise the first pixel that
// fails, its colour, and `wanted`.
template <class ColourCheck>
::testing::AssertionResult every_pixel(const PixelBuffer& frame, Area area, ColourCheck ok,
                                       const std::string& wanted) {
    // Both edges belong to the area, so one with left equal to right is a pixel wide. An area with
    // right below left or bottom above top has no pixels and passes.
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (!ok(frame.at(x, y)))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") of " << area << " is colour "
                       << int(frame.at(x, y)) << ", wanted " << wanted;
    return ::testing::AssertionSuccess();
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Area& area) {
    return out << "(" << area.left << "," << area.top << ")-(" << area.right << ","
               << area.bottom << ")";
}

::testing::AssertionResult all_of_colour(const PixelBuffer& frame, Area area, int colour) {
    return every_pixel(frame, area, [colour](int c) { return c == colour; },
                       std::to_string(colour));
}

::testing::AssertionResult only_colours(const PixelBuffer& frame, Area area,
                                        std::initializer_list<int> allowed) {
    // Copying an initializer_list does not copy its elements. That is enough here, as the lambda
    // is used only during this call, while the caller's list still exists.
    return every_pixel(frame, area, [allowed](int c) { return among(c, allowed); },
                       "one of " + listed(allowed));
}

::testing::AssertionResult none_of_colours(const PixelBuffer& frame, Area area,
                                           std::initializer_list<int> absent) {
    return every_pixel(frame, area, [absent](int c) { return !among(c, absent); },
                       "none of " + listed(absent));
}

bool has_colour(const PixelBuffer& frame, Area area, int colour) {
    // An area without pixels gives false, since none_of_colours succeeds there.
    return !none_of_colours(frame, area, {colour});
}

::testing::AssertionResult closed_outline(const PixelBuffer& frame, Area area, int colour) {
    // Four strips one pixel thick; the corners belong to two of them. The first strip with a gap
    // gives the message.
    for (Area edge : {Area{area.left, area.top, area.right, area.top},
                      Area{area.left, area.bottom, area.right, area.bottom},
                      Area{area.left, area.top, area.left, area.bottom},
                      Area{area.right, area.top, area.right, area.bottom}})
        if (auto filled = all_of_colour(frame, edge, colour); !filled) return filled;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult is_red_cell(const PixelBuffer& frame, Area cell) {
    // The border is checked before the fill, and the prefix tells which of the two failed, as the
    // inner message names just a pixel and colours.
    if (auto outline = closed_outline(frame, cell, WHITE); !outline)
        return ::testing::AssertionFailure() << "outline: " << outline.message();
    if (auto inside = all_of_colour(frame, cell.inside(), LIGHTRED); !inside)
        return ::testing::AssertionFailure() << "inside: " << inside.message();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult unchanged(const PixelBuffer& before, const PixelBuffer& after,
                                     Area area) {
    // Both frames are read at the same coordinates, and changes outside the area are not looked
    // at.
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (before.at(x, y) != after.at(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") went from colour "
                       << int(before.at(x, y)) << " to " << int(after.at(x, y));
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
