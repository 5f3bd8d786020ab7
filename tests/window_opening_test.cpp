// The lesson program where no window can be seen: one plain line for the teacher, the reason
// after it, nothing else on standard error; the surface stays closed, and the first drawing
// ends the program with the graphics layer's message and status 255.
#include <gtest/gtest.h>

#include <string>

#include "support/lesson_program_run.h"

TEST(WindowOpening, no_visible_display_says_so_plainly_then_why_and_ends_with_255) {
    struct Case {
        const char* environment;  // for SDL only: the lesson itself reads none
        const char* why;
    };
    // XDG_RUNTIME_DIR unset makes SDL's Wayland library warn on standard error.
    const Case cases[] = {
        {"-u XDG_RUNTIME_DIR", "video driver is \"offscreen\""},  // SDL's fallback
        {"SDL_VIDEODRIVER=dummy", "video driver is \"dummy\""},
        {"SDL_VIDEODRIVER=offscreen", "video driver is \"offscreen\""},
        {"SDL_VIDEODRIVER=evdev", "video driver is \"evdev\""},
        {"SDL_VIDEODRIVER=x11 DISPLAY=:none", "SDL cannot start its video"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        // A window nobody sees would wait for a key for ever: the run's time limit keeps that a failure.
        const auto run = testing_support::run_lesson_program("", c.environment);
        EXPECT_EQ(run.status, 255);
        EXPECT_EQ(run.output, "BGI Error: Graphics not initialized (use 'initgraph')\n");
        // Both lines start with the name the program was started by.
        const std::string plain = "lesson: no graphical display: start the lesson from a desktop session\n";
        ASSERT_EQ(run.error_output.substr(0, plain.size()), plain) << run.error_output;
        const std::string reason = run.error_output.substr(plain.size());
        EXPECT_TRUE(reason.starts_with("lesson: ")) << reason;
        EXPECT_NE(reason.find(c.why), std::string::npos) << reason;
        EXPECT_EQ(reason.find('\n'), reason.size() - 1) << "more than one line after it: " << reason;
    }
}
