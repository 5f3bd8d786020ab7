/*
 * Turns one sum into the ordered list of what each stage asks, where the answer echoes and which
 * answer counts as right. The order of the list is the stage numbering.
 */
#include "screens/practice/practice_stages.h"

#include "tutor/answer_forms.h"

std::vector<PracticeStage> practice_stages(const MixedSubtraction& sum,
                                           const QuestionLayout& layout) {
    const int d = sum.denominator;
    std::vector<PracticeStage> stages;
    // The stage number is the list's size before the push plus one, so the calls below must stay
    // in stage order: a call moved up would pair its prompt with another stage's right answer.
    const auto add = [&](std::string prompt, int column, std::string named) {
        const int number = static_cast<int>(stages.size()) + 1;
        stages.push_back({std::move(prompt), column, std::move(named), tutor::right_answer(sum, number)});
    };
    add("What is the numerator?", 40, "the numerator");
    add("What is " + tutor::fraction_text(sum.regrouped_numerator(), d) + " - " +
            tutor::fraction_text(sum.subtrahend_numerator, d) + "?",
        40, "the fraction difference");
    add("What is " + std::to_string(sum.regrouped_whole()) + " - " + std::to_string(sum.subtrahend_whole) + "?",
        layout.whole_difference_column, "the whole difference");
    // The echo starts clear of the prompt's question mark.
    if (tutor::stage_count(sum) > 3) add("What is your MIXED NUMBER in lowest terms?", 60, "lowest terms");
    return stages;
}
