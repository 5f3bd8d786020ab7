/*
 * Builds the wording, echo column and expected answer of each stage from the sum and its layout.
 * The question screen picks stages by index, so their order must hold.
 */
#include "screens/practice/practice_stages.h"

namespace {

std::string over(int numerator, int denominator) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

}  // namespace

std::vector<PracticeStage> practice_stages(const MixedSubtraction& sum,
                                           const QuestionLayout& layout) {
    const int d = sum.denominator;
    // For 6 1/4 - 2 3/4, regrouped as 5 5/4, the answers are 5, 2/4 and 3; the 2/4 stays unreduced
    // here.
    std::vector<PracticeStage> stages{
        {"What is the numerator?", 40, std::to_string(sum.regrouped_numerator())},
        {"What is " + over(sum.regrouped_numerator(), d) + " - " + over(sum.subtrahend_numerator, d) + "?",
         40, over(sum.difference_numerator(), d)},
        {"What is " + std::to_string(sum.regrouped_whole()) + " - " +
             std::to_string(sum.subtrahend_whole) + "?",
         layout.whole_difference_column, std::to_string(sum.difference_whole())},
    };
    // The question screen runs its fourth step only when the size exceeds 3; 2/4 above adds "3
    // 1/2".
    if (has_simplified_answer(sum)) {
        const Fraction simplest = reduced_difference(sum);
        stages.push_back({layout.mixed_number_prompt, layout.mixed_number_column,
                          std::to_string(sum.difference_whole()) + " " +
                              over(simplest.numerator, simplest.denominator)});
    }
    return stages;
}
