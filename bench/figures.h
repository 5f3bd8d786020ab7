#pragma once
// Speed figures: each a measured pass beside its reference pass, both timed in the same run by
// Google Benchmark and printed as "name: value unit (reference R, ratio X, target T)".
#include <functional>
#include <string>

namespace bench {

using Pass = std::function<void()>;

// What a figure must meet, if anything.
struct Target {
    enum class Kind { none, ratio_at_most, seconds_under };
    Kind kind = Kind::none;
    double limit = 0;
};

struct Figure {
    std::string name;
    Pass measured;
    std::string reference_name;  // what the reference does, in words
    Pass reference;
    Target target;
    // Untimed, before each repetition of either pass: the surface a pass starts from.
    Pass prepare = [] {};
};

void add_figure(Figure);

// Runs every figure added (Google Benchmark's own flags apply) and prints one line each.
// Returns how many missed their target.
int run_figures(int argc, char** argv);

}  // namespace bench
