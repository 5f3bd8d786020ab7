// lesson-replay: runs the lesson on a surface in memory, keys from standard input, and
// records what it does as a trace and as frames.
#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

#include "lesson/command_line.h"
#include "lesson/lesson_sequence.h"
#include "platform/headless_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"
#include "tools/output_failure.h"
#include "tools/screen_table.h"
#include "tools/trace_recorder.h"

namespace {

// main() looks these names up as plain strings through has() and value(), so renaming an option
// means changing it there too.
constexpr lesson::OptionSpec options[] = {
    {"trace", "FILE", "write every drawing, wait and read to FILE, one event a line"},
    {"frames", "DIR", "write the surface as a PNG into DIR before every wait and read"},
    {"screen", "ROUTINE", "run one screen routine (show_title .. show_score) instead of the lesson"},
};
constexpr lesson::ProgramSpec program{
    "lesson-replay", "[OPTION]... < KEYS",
    "Runs the lesson on a surface in memory, with keys from standard input and virtual time.",
    options};

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = lesson::read_command_line(program, argc, argv);
    // An int in place of a CommandLine means the run is already decided, and is its exit status.
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<lesson::CommandLine>(command_line);

    // Stays null without --screen, which the lambda below takes as the whole lesson.
    tools::ScreenRoutine chosen_screen = nullptr;
    if (given.has("screen")) {
        chosen_screen = tools::find_screen(given.value("screen"));
        if (!chosen_screen)
            return lesson::report_usage_error(program, "no screen routine '" + given.value("screen") + "'");
    }
    try {
        // Made inside the try, so that an OutputFailure from here on to finish() ends in an exit
        // status.
        tools::TraceRecorder recorder(given.value("trace"), given.value("frames"));

        // Has to come before the first input from std::cin: once a standard stream has been used,
        // the effect of this call is implementation-defined.
        std::ios::sync_with_stdio(false);
        platform::HeadlessBackend backend(std::cin);
        toolkit::use_backend(&backend);
        toolkit::set_event_log(&recorder);
        // One screen starts from the program's own fresh state: this process runs nothing else.
        const int status = toolkit::run_to_end([chosen_screen] {
            if (chosen_screen)
                run_one_screen(chosen_screen);
            else
                run_lesson();
        });
        toolkit::set_event_log(nullptr);
        // Called before the return, so that an OutputFailure thrown here replaces the lesson's own
        // status.
        recorder.finish();
        return status;
    } catch (const tools::OutputFailure& failure) {
        // The name is passed with its length, so the format does not rely on a terminating zero.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.name.size()),
                     program.name.data(), failure.what());
        return tools::output_failure_status;
    }
}
