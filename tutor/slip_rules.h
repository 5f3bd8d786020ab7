#pragma once
// What a tutor knows of the wrong procedures ("slips") a pupil may follow in W n/d - w m/d:
// one table of rules, each giving the answer its procedure gives at one stage of the working
// (1 the numerator after borrowing, 2 the fraction difference, 3 the whole difference, 4 the
// mixed number in lowest terms). A wrong answer is named by every rule that gives it.
#include <string>
#include <string_view>
#include <vector>

#include "diagram/mixed_subtraction.h"

namespace tutor {

// The first-try slip at a stage: the names of every rule that gives the typed answer,
// in the table's order, or {"unknown"} when none does.
struct StageSlip {
    int stage = 0;
    std::vector<std::string> names;
    friend bool operator==(const StageSlip&, const StageSlip&) = default;
};

// Names for a wrong answer `typed` at `stage` (1 to 4) of `sum`; empty when it is right.
// `practice` ignores blanks before and after (the lesson compares exactly).
std::vector<std::string> named_slips(const MixedSubtraction& sum, int stage,
                                     std::string_view typed, bool practice);

// Whether slip `name` gives, on `sum`, an answer different from the right one (so a
// question tells the slip apart), e.g. not-lowest-terms only where the answer reduces.
bool slip_shows_on(const MixedSubtraction& sum, std::string_view name);

// Every name in the table, in order (for the report's columns).
const std::vector<std::string_view>& slip_names();

}  // namespace tutor
