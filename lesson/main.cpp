// lesson: the lesson in a desktop window, keys from the desktop's keyboard.
#include <variant>

#include "lesson/command_line.h"
#include "lesson/lesson_sequence.h"
#include "lesson/results_setup.h"
#include "lesson/results_summary.h"
#include "platform/leave_signals.h"
#include "platform/sdl_window_backend.h"
#include "toolkit/surface_setup.h"

namespace {

constexpr lesson::OptionSpec options[] = {
    lesson::pupil_option, lesson::results_option, lesson::results_summary_option};
constexpr lesson::ProgramSpec program{
    "lesson", "[OPTION]...",
    "Subtracting fractions with borrowing: a lesson for one pupil, full screen.", options};

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = lesson::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<lesson::CommandLine>(command_line);
    const std::string default_results = lesson::default_results_path();
    if (given.has("results-summary"))
        return lesson::print_results_summary(
            std::string(program.name),
            given.value("results-summary", given.value("results", default_results)));
    const auto record = lesson::read_record_settings(program, given, default_results);
    if (const int* status = std::get_if<int>(&record)) return *status;

    platform::catch_leave_signals();
    platform::SdlWindowBackend window;
    toolkit::use_backend(&window);
    const lesson::SystemClock clock;
    return lesson::run_recorded(program, std::get<lesson::RecordSettings>(record), window, clock,
                                run_lesson);
}
