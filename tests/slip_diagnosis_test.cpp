// Following a set's slips question by question: suspected once, diagnosed on a second
// question, cleared by two right answers in a row where the slip shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tutor/slip_diagnosis.h"

namespace {

using tutor::SlipStatus;
using tutor::StageSlip;

// Borrowing ten shows on both (4 + 10 is not 4 + 5); on tenths it gives the right numerator.
const MixedSubtraction fifths{6, 2, 2, 3, 5};
const MixedSubtraction sevenths{5, 1, 2, 4, 7};
const MixedSubtraction tenths{6, 3, 3, 7, 10};

struct Question {
    MixedSubtraction sum;
    std::vector<StageSlip> slips;
};

const std::vector<StageSlip> right = {};
const std::vector<StageSlip> borrowed_ten = {{1, {"borrowed-ten"}}};

std::optional<SlipStatus> status_after(const std::vector<Question>& questions,
                                       const std::string& name = "borrowed-ten") {
    tutor::SlipDiagnosis diagnosis;
    for (const Question& question : questions) diagnosis.add_question(question.sum, question.slips);
    return diagnosis.status(name);
}

TEST(SlipDiagnosis, a_slip_is_suspected_once_diagnosed_on_a_second_question_and_cleared_after_two_right) {
    struct Case {
        const char* what;
        std::vector<Question> questions;
        std::optional<SlipStatus> status;
    };
    const Case cases[] = {
        {"never seen", {{fifths, right}}, std::nullopt},
        {"seen once", {{fifths, borrowed_ten}}, SlipStatus::suspected},
        {"seen on two questions", {{fifths, borrowed_ten}, {sevenths, right}, {fifths, borrowed_ten}},
         SlipStatus::diagnosed},
        // Named twice at one stage of one question is still one question.
        {"two names at one stage", {{fifths, {{1, {"borrowed-ten", "borrowed-ten"}}}}}, SlipStatus::suspected},
        {"diagnosed, then right twice where it shows",
         {{fifths, borrowed_ten}, {sevenths, borrowed_ten}, {fifths, right}, {sevenths, right}},
         SlipStatus::cleared},
        {"diagnosed, then right once", {{fifths, borrowed_ten}, {sevenths, borrowed_ten}, {fifths, right}},
         SlipStatus::diagnosed},
        // Tenths cannot tell the slip apart: a right answer there proves nothing.
        {"right between on a question it does not show on",
         {{fifths, borrowed_ten}, {sevenths, borrowed_ten}, {fifths, right}, {tenths, right}},
         SlipStatus::diagnosed},
        {"right, slipped, right: not two in a row",
         {{fifths, borrowed_ten}, {sevenths, borrowed_ten}, {fifths, right}, {sevenths, borrowed_ten},
          {fifths, right}},
         SlipStatus::diagnosed},
        {"suspected, then right twice", {{fifths, borrowed_ten}, {sevenths, right}, {fifths, right}},
         SlipStatus::cleared},
        {"cleared, then seen again: suspected afresh",
         {{fifths, borrowed_ten}, {sevenths, right}, {fifths, right}, {sevenths, borrowed_ten}},
         SlipStatus::suspected},
    };
    for (const Case& c : cases) EXPECT_EQ(status_after(c.questions), c.status) << c.what;
}

TEST(SlipDiagnosis, a_stage_left_unasked_after_an_earlier_slip_is_no_right_answer) {
    // Stage 3's slip: a slip at stage 1 may have left stage 3 worked by itself.
    const std::vector<StageSlip> whole_not_reduced = {{3, {"whole-not-reduced"}}};
    const std::vector<StageSlip> unknown_at_1 = {{1, {"unknown"}}};
    const std::vector<StageSlip> slip_at_4 = {{4, {"wrong-reduction"}}};
    EXPECT_EQ(status_after({{fifths, whole_not_reduced}, {sevenths, whole_not_reduced},
                            {fifths, unknown_at_1}, {sevenths, right}},
                           "whole-not-reduced"),
              SlipStatus::diagnosed);
    // A slip after its stage does not undo the right answer there.
    EXPECT_EQ(status_after({{fifths, whole_not_reduced}, {sevenths, whole_not_reduced},
                            {fifths, slip_at_4}, {sevenths, right}},
                           "whole-not-reduced"),
              SlipStatus::cleared);
}

TEST(SlipDiagnosis, watches_what_is_suspected_or_diagnosed_and_never_unknown) {
    tutor::SlipDiagnosis diagnosis;
    diagnosis.add_question(fifths, {{1, {"unknown"}}, {3, {"whole-not-reduced"}}});
    diagnosis.add_question(sevenths, {{1, {"borrowed-ten"}}, {3, {"whole-not-reduced"}}});
    EXPECT_EQ(diagnosis.watched(), (std::vector<std::string>{"whole-not-reduced", "borrowed-ten"}));
    EXPECT_EQ(diagnosis.diagnosed(), std::vector<std::string>{"whole-not-reduced"});
    EXPECT_EQ(diagnosis.status("unknown"), std::nullopt);
    diagnosis.add_question(fifths, {});
    diagnosis.add_question(sevenths, {});
    EXPECT_TRUE(diagnosis.watched().empty());
    EXPECT_TRUE(diagnosis.diagnosed().empty());
}

}  // namespace
