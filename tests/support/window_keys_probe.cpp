// window-keys-probe SCENARIO: the lesson's pauses and answers in the real window, for the
// end-to-end test of which keys count. Prints every trace line as it happens, so the test sees
// what the lesson took. "example-1" runs worked example 1; "answers" asks for two answers with
// 2000 ms between them (as after a wrong answer), then pauses.
#include <cstdio>
#include <string>
#include <string_view>

#include "lesson/lesson_sequence.h"
#include "platform/window/leave_signals.h"
#include "platform/window/sdl_window_backend.h"
#include "screens/examples/worked_examples.h"
#include "toolkit/console.h"
#include "toolkit/event_log.h"
#include "toolkit/program_end.h"
#include "toolkit/prompting.h"
#include "toolkit/surface_setup.h"

namespace {

class PrintedTrace : public toolkit::EventLog {
public:
    void record(const std::string& line, Moment) override {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
};

constexpr int answer_column = 40;

void two_answers_then_a_pause() {
    read_answer(answer_column, answer_1);
    clear_prompt_strip();
    delay(2000);
    read_answer(answer_column, answer_2);
    pause_or_quit();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view scenario = argc == 2 ? argv[1] : "";
    if (scenario != "example-1" && scenario != "answers") {
        std::fputs("usage: window-keys-probe example-1|answers\n", stderr);
        return 2;
    }
    platform::catch_leave_signals();
    platform::SdlWindowBackend window;
    toolkit::use_backend(&window);
    PrintedTrace trace;
    toolkit::set_event_log(&trace);
    const auto screen = scenario == "example-1" ? show_example_1 : two_answers_then_a_pause;
    const lesson::LessonScreen probe_screen{{scenario, 0, ""}, screen, ""};
    return toolkit::run_to_end([&probe_screen] { run_one_screen(probe_screen); });
}
