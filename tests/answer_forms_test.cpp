// How a typed answer stands to the right one: the lesson compares exactly, practice takes an
// equal answer where it is one.
#include <gtest/gtest.h>

#include "tutor/answer_forms.h"

namespace {

using tutor::Verdict;

// 6 3/8 - 2 5/8: 11/8 - 5/8 = 6/8, 5 - 2 = 3, 3 3/4. And 6 2/7 - 2 4/7 (5/7, no last stage).
const MixedSubtraction eighths{6, 3, 2, 5, 8};
const MixedSubtraction sevenths{6, 2, 2, 4, 7};

TEST(AnswerForms, RightAnswersAreWrittenAsTheLessonWritesThem) {
    EXPECT_EQ(tutor::stage_count(eighths), 4);
    EXPECT_EQ(tutor::stage_count(sevenths), 3);
    EXPECT_EQ(tutor::right_answer(eighths, 1), "11");
    EXPECT_EQ(tutor::right_answer(eighths, 2), "6/8");
    EXPECT_EQ(tutor::right_answer(eighths, 3), "3");
    EXPECT_EQ(tutor::right_answer(eighths, 4), "3 3/4");
}

TEST(AnswerForms, EqualAnswersInPracticeAndTheLesson) {
    struct Case {
        const MixedSubtraction& sum;
        int stage;
        const char* typed;
        bool practice;
        Verdict verdict;
        int common_divisor;
    };
    const Case cases[] = {
        // Stage 2: any equal fraction is right; in lowest terms it does the last stage too.
        {eighths, 2, "6/8", true, Verdict::right, 1},
        {eighths, 2, "3/4", true, Verdict::right_in_lowest_terms, 1},
        {eighths, 2, "12/16", true, Verdict::right, 1},
        {eighths, 2, " 3/4 ", true, Verdict::right_in_lowest_terms, 1},
        {sevenths, 2, "5/7", true, Verdict::right, 1},  // nothing to reduce: no last stage to do
        {sevenths, 2, "10/14", true, Verdict::right, 1},
        {eighths, 2, "3/4", false, Verdict::wrong, 1},
        {eighths, 2, "6/8 ", false, Verdict::wrong, 1},
        {eighths, 2, "0 6/8", true, Verdict::wrong, 1},
        {eighths, 2, "6/0", true, Verdict::wrong, 1},
        // The last stage: an equal mixed number not in lowest terms is asked again.
        {eighths, 4, "3 3/4", true, Verdict::right, 1},
        {eighths, 4, "3 6/8", true, Verdict::equal_not_lowest, 2},
        {eighths, 4, "3 9/12", true, Verdict::equal_not_lowest, 3},
        {eighths, 4, "3 6/8", false, Verdict::wrong, 1},
        {eighths, 4, "15/4", true, Verdict::wrong, 1},  // equal, but not a mixed number
        {eighths, 4, "2 7/4", true, Verdict::wrong, 1},
        {eighths, 4, "3  3/4", true, Verdict::wrong, 1},
        // Whole numbers compare as typed, blanks aside in practice.
        {eighths, 1, " 11", true, Verdict::right, 1},
        {eighths, 1, "011", true, Verdict::wrong, 1},
        {eighths, 3, "3 ", false, Verdict::wrong, 1},
    };
    for (const Case& c : cases) {
        const tutor::Judgement judged = tutor::judge(c.sum, c.stage, c.typed, c.practice);
        EXPECT_EQ(judged.verdict, c.verdict) << c.stage << " \"" << c.typed << "\" " << c.practice;
        EXPECT_EQ(judged.common_divisor, c.common_divisor) << c.stage << " \"" << c.typed << "\"";
    }
}

TEST(AnswerForms, OnlyTheLessonsFormsAreRead) {
    EXPECT_FALSE(tutor::read_number("").has_value());
    EXPECT_FALSE(tutor::read_number("3/").has_value());
    EXPECT_FALSE(tutor::read_number("-3").has_value());
    EXPECT_FALSE(tutor::read_number("3 3").has_value());
    EXPECT_FALSE(tutor::read_number("99999999999/2").has_value());
    const auto mixed = tutor::read_number("12 5/9");
    ASSERT_TRUE(mixed.has_value());
    EXPECT_EQ(mixed->whole, 12);
    EXPECT_EQ(mixed->numerator, 5);
    EXPECT_EQ(mixed->denominator, 9);
    EXPECT_TRUE(mixed->has_fraction);
}

}  // namespace
