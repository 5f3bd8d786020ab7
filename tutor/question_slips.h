#pragma once
// The first-try slips of the question on the screen, named as its stages are judged: what the
// record and a learning platform both follow, told only the sum's text and each verdict.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/mixed_subtraction.h"

namespace tutor {

class QuestionSlips {
public:
    // A question starts: `problem` as problem_text() writes it (any other text names nothing);
    // `practice` as named_slips() takes it.
    void start(std::string_view problem, bool practice);
    // The next stage's first try was judged: the names of its slip, empty when it was right.
    std::vector<std::string> judged(std::string_view answer, bool right);
    // The stage last judged, from 1; 0 before the first.
    int stage() const { return stage_; }

private:
    std::optional<MixedSubtraction> sum_;
    bool practice_ = false;
    int stage_ = 0;
};

}  // namespace tutor
