// Drawing on a surface that is not open ends the program with the graphics message and 255.
#include <gtest/gtest.h>

#include <string>

#include "lesson/lesson_sequence.h"
#include "toolkit/backend.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

namespace {

// A back end whose open gives a reason instead of a display. The other calls answer at once, with
// 13 for a key and an empty line for text, so nothing in the test can block.
class BackendWithNoDisplay : public toolkit::Backend {
public:
    std::string open(toolkit::PixelBuffer&) override { return "no display to show it on"; }
    void close() override {}
    bool wait(int) override { return true; }
    std::optional<int> read_key() override { return 13; }
    std::optional<std::string> read_line(int) override { return ""; }
    toolkit::Leaving why_left() const override { return toolkit::Leaving::not_left; }
};

// Opening returns normally even though it failed; the program must end at one of the two calls
// after it. Reaching the last line means that it did not, and fails the test.
void open_then_draw() {
    initgraph(&graph_driver, &graph_mode, "");
    setcolor(WHITE);
    line(0, 0, 10, 10);
    ADD_FAILURE() << "drawing went on";
}

}  // namespace

TEST(SurfaceNotOpen, the_first_drawing_prints_the_message_and_ends_with_255) {
    BackendWithNoDisplay backend;
    toolkit::use_backend(&backend);
    // The driver is a global that initgraph changes, so it is set afresh here and its new value is
    // checked below.
    graph_driver = DETECT;
    // Both streams are captured because the fixed message is expected on standard output and the
    // back end's reason on standard error.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = toolkit::run_to_end(open_then_draw);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 255);
    EXPECT_EQ(out, "BGI Error: Graphics not initialized (use 'initgraph')\n");
    EXPECT_NE(err.find("no display to show it on"), std::string::npos);
    EXPECT_EQ(graph_driver, grNotDetected);
    EXPECT_FALSE(toolkit::surface_is_open());
}
