// lesson-replay: runs the lesson on a surface in memory, keys from standard input, and
// records what it does as a trace and as frames.
#include <csignal>
#include <cstdio>
#include <variant>

#include "cli/replay_options.h"
#include "lesson/check_up_sequence.h"
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "platform/headless_backend.h"
#include "record/results_clock.h"
#include "toolkit/program_name.h"
#include "toolkit/surface_setup.h"
#include "tools/replay/output_failure.h"
#include "tools/replay/trace_recorder.h"

namespace {

// Runs what `chosen` asks for on the headless back end, recorded as it asks; the exit status.
int replay(const cli::ReplayOptions& chosen) {
    tools::TraceRecorder recorder(chosen.trace, chosen.frames, toolkit::surface_pixels());
    platform::FileKeys keys(stdin);
    platform::HeadlessBackend backend(keys);
    toolkit::use_backend(&backend);
    toolkit::set_event_log(&recorder);
    // With --clock the record's times are fixed: the start given, the length the virtual waits.
    const record::SystemClock system_clock;
    const record::FixedClock fixed_clock(chosen.clock, [&backend] { return backend.waited_ms(); });
    const record::RunClock& clock =
        chosen.clock.empty() ? static_cast<const record::RunClock&>(system_clock) : fixed_clock;
    // One screen starts from the program's own fresh state: this process runs nothing else.
    const int status = record::run_recorded(chosen.run.record, backend, clock, [&chosen] {
        if (chosen.run.practice)
            lesson::run_practice(*chosen.run.practice);
        else if (chosen.run.check_up)
            lesson::run_check_up();
        else if (chosen.screen)
            run_one_screen(*chosen.screen);
        else
            run_lesson();
    });
    toolkit::set_event_log(nullptr);
    recorder.finish();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A trace or a help text into a closed pipe is output that failed, said with its reason and
    // status 3, not a silent end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    const auto options = cli::read_replay_options(argc, argv);
    if (const int* status = std::get_if<int>(&options)) return *status;
    const auto& chosen = std::get<cli::ReplayOptions>(options);
    if (chosen.run.reading.kind != record::RecordReading::Kind::none)
        return record::run_record_reading(chosen.run.reading);
    try {
        return replay(chosen);
    } catch (const tools::OutputFailure& failure) {
        toolkit::report_problem(failure.what());
        return tools::output_failure_status;
    }
}
