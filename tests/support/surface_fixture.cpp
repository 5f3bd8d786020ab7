/*
 * Opens a surface before each test and closes it after, with the fixture itself as the event log.
 */
#include "support/surface_fixture.h"

#include "lesson/lesson_sequence.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/surface_setup.h"

namespace testing_support {

void SurfaceTest::SetUp() {
    toolkit::use_backend(&backend_);
    toolkit::use_stroke_font_file(STROKE_FONT_FILE);
    toolkit::set_event_log(this);
    initgraph(&graph_driver, &graph_mode, "");
    // Drops what opening the surface logged, so a test's trace starts empty.
    trace.clear();
}

void SurfaceTest::TearDown() {
    // Closing may still log to the fixture, so the log is detached only afterwards.
    closegraph();
    toolkit::set_event_log(nullptr);
}

int SurfaceTest::count_colour(int colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) count += getpixel(x, y) == colour;
    return count;
}

}  // namespace testing_support
