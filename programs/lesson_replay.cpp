// lesson-replay: runs the lesson on a surface in memory, keys from standard input, and
// records what it does as a trace and as frames.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/practice_options.h"
#include "lesson/check_up_sequence.h"
#include "lesson/lesson_sequence.h"
#include "record/results_clock.h"
#include "record/class_folder.h"
#include "cli/record_options.h"
#include "platform/headless_backend.h"
#include "toolkit/program_name.h"
#include "toolkit/surface_setup.h"
#include "tools/replay/output_failure.h"
#include "tools/replay/trace_recorder.h"

namespace {

constexpr lesson::OptionSpec options[] = {
    {"trace", "FILE", "write every drawing, wait and read to FILE, one event a line"},
    {"frames", "DIR", "write the surface as a PNG into DIR before every wait and read"},
    {"screen", "ROUTINE", "run one screen routine (show_title .. show_score) instead of the lesson"},
    lesson::pupil_option,
    lesson::results_option,
    lesson::results_report_option,
    lesson::report_output_option,
    {"clock", "TIME", "start the record's run at TIME (2026-12-22T10:00:00+01:00), timed by the waits"},
    lesson::practice_option,
    lesson::check_up_option,
    lesson::questions_option,
    {lesson::seed_option_name, "N", "the practice set to run, 0 to 4294967295 (default 1)"},
    lesson::denominators_option,
};
constexpr lesson::ProgramSpec program{
    "lesson-replay", "[OPTION]... < KEYS",
    "Runs the lesson on a surface in memory, with keys from standard input and virtual time.",
    options};

}  // namespace

int main(int argc, char** argv) {
    // A trace or a help text into a closed pipe is output that failed, said with its reason and
    // status 3, not a silent end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    const auto command_line = lesson::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<lesson::CommandLine>(command_line);

    const lesson::LessonScreen* chosen_screen = nullptr;
    if (given.has("screen")) {
        chosen_screen = lesson::screen_named(given.value("screen"));
        if (!chosen_screen)
            return lesson::report_usage_error(program, "no screen routine '" + given.value("screen") + "'");
    }
    if (given.has("clock") && !lesson::is_start_time(given.value("clock")))
        return lesson::report_usage_error(
            program, "'" + given.value("clock") + "' is no time like 2026-12-22T10:00:00+01:00");
    // The replay tool keeps a record only in the file it is given, of the pupil it is told:
    // its records are to be compared byte for byte, whoever runs it.
    const lesson::RecordDefaults defaults{"", "", lesson::class_folder()};
    const auto reading = lesson::record_reading(given, defaults);
    if (const auto* error = std::get_if<std::string>(&reading))
        return lesson::report_usage_error(program, *error);
    const auto& read_instead = std::get<lesson::RecordReading>(reading);
    if (read_instead.kind != lesson::RecordReading::Kind::none)
        return lesson::run_record_reading(read_instead);
    auto record = lesson::record_settings(given, defaults);
    if (const auto* error = std::get_if<std::string>(&record))
        return lesson::report_usage_error(program, *error);
    // The replay tool's runs stay the same from one run to the next: seed 1 unless given.
    const auto practice = lesson::practice_settings(given, 1);
    if (const auto* error = std::get_if<std::string>(&practice))
        return lesson::report_usage_error(program, *error);
    const auto& practice_set = std::get<std::optional<lesson::PracticeSettings>>(practice);
    if (practice_set && chosen_screen)
        return lesson::report_usage_error(program, "'--practice' and '--screen' exclude each other");
    if (practice_set) std::get<lesson::RecordSettings>(record).seed = practice_set->seed;
    const bool check_up = given.has(lesson::check_up_option.name);
    if (check_up && (practice_set || chosen_screen))
        return lesson::report_usage_error(program, "'--check-up' goes with neither '--practice' nor '--screen'");
    try {
        tools::TraceRecorder recorder(given.value("trace"), given.value("frames"),
                                      toolkit::surface_pixels());

        std::ios::sync_with_stdio(false);
        platform::HeadlessBackend backend(std::cin);
        toolkit::use_backend(&backend);
        toolkit::set_event_log(&recorder);
        // With --clock the record's times are fixed: the start given, the length the virtual
        // waits.
        const lesson::SystemClock system_clock;
        const lesson::FixedClock fixed_clock(given.value("clock"),
                                             [&backend] { return backend.waited_ms(); });
        const lesson::RunClock& clock =
            given.has("clock") ? static_cast<const lesson::RunClock&>(fixed_clock) : system_clock;
        // One screen starts from the program's own fresh state: this process runs nothing else.
        const int status = lesson::run_recorded(
            std::get<lesson::RecordSettings>(record), backend, clock,
            [chosen_screen, &practice_set, check_up] {
                if (practice_set)
                    lesson::run_practice(*practice_set);
                else if (check_up)
                    lesson::run_check_up();
                else if (chosen_screen)
                    run_one_screen(*chosen_screen);
                else
                    run_lesson();
            });
        toolkit::set_event_log(nullptr);
        recorder.finish();
        return status;
    } catch (const tools::OutputFailure& failure) {
        toolkit::report_problem(failure.what());
        return tools::output_failure_status;
    }
}
