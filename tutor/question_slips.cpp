/*
 * Counts the current question's stages as each is judged, and passes wrong first tries to
 * named_slips() with the sum start() read.
 */
#include "tutor/question_slips.h"

#include "tutor/slip_rules.h"

namespace tutor {

void QuestionSlips::start(std::string_view problem, bool practice) {
    sum_ = problem_of_text(problem);
    practice_ = practice;
    stage_ = 0;
}

std::vector<std::string> QuestionSlips::judged(std::string_view answer, bool right) {
    ++stage_;
    if (right || !sum_) return {};
    return named_slips(*sum_, stage_, answer, practice_);
}

}  // namespace tutor
