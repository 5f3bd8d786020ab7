#include "cli/replay_options.h"

#include "record/class_folder.h"
#include "record/results_clock.h"

namespace cli {

namespace {

constexpr OptionSpec options[] = {
    {"trace", "FILE", "write every drawing, wait and read to FILE, one event a line"},
    {"frames", "DIR", "write the surface as a PNG into DIR before every wait and read"},
    {"screen", "ROUTINE", "run one screen routine (show_title .. show_score) instead of the lesson"},
    pupil_option,
    results_option,
    results_report_option,
    report_output_option,
    {"clock", "TIME", "start the record's run at TIME (2026-12-22T10:00:00+01:00), timed by the waits"},
    practice_option,
    check_up_option,
    questions_option,
    {seed_option_name, "N", "the practice set to run, 0 to 4294967295 (default 1)"},
    denominators_option,
};

}  // namespace

const ProgramSpec replay_program{
    "lesson-replay", "[OPTION]... < KEYS",
    "Runs the lesson on a surface in memory, with keys from standard input and virtual time.",
    options};

std::variant<ReplayOptions, std::string> replay_options(const CommandLine& given) {
    ReplayOptions replay;
    replay.trace = given.value("trace");
    replay.frames = given.value("frames");
    replay.clock = given.value("clock");
    if (given.has("screen")) {
        replay.screen = lesson::screen_named(given.value("screen"));
        if (!replay.screen) return "no screen routine '" + given.value("screen") + "'";
    }
    if (given.has("clock") && !record::is_start_time(replay.clock))
        return "'" + replay.clock + "' is no time like 2026-12-22T10:00:00+01:00";
    // The replay tool keeps a record only in the file it is given, of the pupil it is told:
    // its records are to be compared byte for byte, whoever runs it. Its runs stay the same
    // from one run to the next: seed 1 unless given.
    const record::RecordDefaults defaults{"", "", record::class_folder()};
    auto run = run_options(given, defaults, 1, "screen");
    if (const auto* error = std::get_if<std::string>(&run)) return *error;
    replay.run = std::get<RunOptions>(run);
    return replay;
}

std::variant<ReplayOptions, int> read_replay_options(int argc, char** argv) {
    return read_options(replay_program, argc, argv, replay_options);
}

}  // namespace cli
