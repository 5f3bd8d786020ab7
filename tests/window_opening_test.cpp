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
    // The reason is the one whoever started it can put right, never the driver SDL fell back
    // to. XDG_RUNTIME_DIR unset makes SDL's Wayland library warn on standard error.
    const Case cases[] = {
        {"-u XDG_RUNTIME_DIR", "DISPLAY is not set"},
        {"", "DISPLAY is not set"},
        {"DISPLAY=:none", "the display \":none\" that DISPLAY names cannot be opened"},
        {"WAYLAND_DISPLAY=none", "the display \"none\" that WAYLAND_DISPLAY names cannot be opened"},
        {"SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER is \"dummy\""},
        {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER is \"offscreen\""},
        {"SDL_VIDEODRIVER=evdev", "SDL_VIDEODRIVER is \"evdev\""},
        {"SDL_VIDEODRIVER=x11 DISPLAY=:none", "the display \":none\" that DISPLAY names cannot be opened"},
        {"SDL_VIDEODRIVER=x11", "DISPLAY is not set"},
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
