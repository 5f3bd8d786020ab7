/*
 * Collects figures and times them: add_figure queues each one, and run_figures registers two
 * benchmarks for it, the measured pass and its reference, then runs them all through a reporter
 * that stores medians instead of printing. The medians are found again by benchmark name, so the
 * name used to register and the name used to look up must match. A figure's line, its ratio and
 * its target are worked out only after the whole run. Figures must be added before run_figures is
 * called, or they are not run.
 */
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "toolkit/program_name.h"

namespace bench {

namespace {

std::vector<Figure>& figures() {
    // Built on the first call, so it exists whenever add_figure is first used. Its order is the
    // order in which figures are run and printed.
    static std::vector<Figure> all;
    return all;
}

// Enough repetitions for a median that a passing hiccup cannot move, short enough for a
// whole run of a minute or less.
constexpr int repetitions = 7;
constexpr double seconds_per_repetition = 0.1;

// The lambda copies both passes, so the registered benchmark does not depend on the Figure it came
// from.
void register_pass(const std::string& name, const Pass& pass, const Pass& prepare) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [pass, prepare](benchmark::State& state) {
                                     // Stays outside the loop over state, which starts and stops
                                     // the clock. Passes within one loop follow each other with no
                                     // prepare between them, so each starts from what the last one
                                     // left.
                                     prepare();
                                     for (auto _ : state) pass();
                                 })
        ->Repetitions(repetitions)
        ->MinTime(seconds_per_repetition)
        ->ReportAggregatesOnly(true);
}

// Keeps the median real time of every benchmark, in seconds, and prints nothing itself.
class MedianKeeper : public benchmark::BenchmarkReporter {
public:
    // Returning false here would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A failed run stores no median; run_figures then finds none for that name and leaves
            // the figure out.
            if (run.error_occurred)
                toolkit::report_problem(run.benchmark_name() + ": " + run.error_message);
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    std::map<std::string, double> medians;
};

// Three significant digits in the largest unit that keeps the value at 1 or more before rounding:
// 0.0025 gives "2.5 ms". Below a nanosecond the unit stays ns.
std::string format_seconds(double seconds) {
    const char* unit = "s";
    double value = seconds;
    if (seconds < 1e-6) {
        unit = "ns";
        value = seconds * 1e9;
    } else if (seconds < 1e-3) {
        unit = "us";
        value = seconds * 1e6;
    } else if (seconds < 1) {
        unit = "ms";
        value = seconds * 1e3;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g %s", value, unit);
    return text;
}

std::string reference_label(const std::string& name) { return name + " / reference"; }

std::string target_text(const Target& target) {
    char text[64];
    switch (target.kind) {
    case Target::Kind::ratio_at_most:
        std::snprintf(text, sizeof text, "at most %g x the reference", target.limit);
        return text;
    case Target::Kind::seconds_under:
        return "under " + format_seconds(target.limit);
    case Target::Kind::none:
        break;
    }
    return "none";
}

// A ratio equal to its limit passes, but a time equal to its limit misses. With a limit of 8, 12
// us against 1.5 us is a ratio of exactly 8 and passes.
bool meets(const Target& target, double seconds, double ratio) {
    switch (target.kind) {
    case Target::Kind::ratio_at_most:
        return ratio <= target.limit;
    case Target::Kind::seconds_under:
        return seconds < target.limit;
    case Target::Kind::none:
        break;
    }
    return true;
}

}  // namespace

void add_figure(Figure figure) { figures().push_back(std::move(figure)); }

int run_figures(int argc, char** argv) {
    for (const Figure& figure : figures()) {
        register_pass(figure.name, figure.measured, figure.prepare);
        register_pass(reference_label(figure.name), figure.reference, figure.prepare);
    }
    // Takes the library's own flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    MedianKeeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    benchmark::Shutdown();

    int missed = 0;
    for (const Figure& figure : figures()) {
        const auto measured = keeper.medians.find(figure.name);
        const auto reference = keeper.medians.find(reference_label(figure.name));
        // Happens when a filter flag leaves out either pass, or when one failed. Such a figure
        // prints nothing and does not count as missed.
        if (measured == keeper.medians.end() || reference == keeper.medians.end()) continue;
        const double ratio = measured->second / reference->second;
        const bool inside = meets(figure.target, measured->second, ratio);
        missed += !inside;
        std::printf("%s: %s (reference %s %s, ratio %.3g, target %s)%s\n", figure.name.c_str(),
                    format_seconds(measured->second).c_str(), figure.reference_name.c_str(),
                    format_seconds(reference->second).c_str(), ratio,
                    target_text(figure.target).c_str(), inside ? "" : " MISSED");
    }
    return missed;
}

}  // namespace bench
