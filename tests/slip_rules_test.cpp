// The tutor's table of slips: which names a typed answer gets at each stage, where a slip
// shows, and how an equal answer stands to the right one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutor/answer_forms.h"
#include "tutor/slip_rules.h"

namespace {

using Names = std::vector<std::string>;

// 6 3/8 - 2 5/8 = 5 11/8 - 2 5/8 = 3 6/8 = 3 3/4.
const MixedSubtraction eighths{6, 3, 2, 5, 8};

TEST(SlipRules, EachProcedureIsNamedByItsAnswer) {
    struct Case {
        int stage;
        const char* typed;
        Names names;
    };
    const Case cases[] = {
        {1, "13", {"borrowed-ten"}},
        {1, "8", {"forgot-own-fraction"}},
        {1, "3", {"no-borrow"}},
        {1, "12", {"unknown"}},
        {2, "2/8", {"smaller-from-larger"}},
        {2, "16/8", {"added-numerators"}},
        {2, "2/4", {"unknown"}},
        {3, "4", {"whole-not-reduced"}},
        {3, "7", {"added-wholes"}},
        {3, "", {"unknown"}},
        {4, "3 6/8", {"not-lowest-terms"}},
        {4, "3 9/12", {"not-lowest-terms"}},
        {4, "3 2/3", {"wrong-reduction"}},
        {4, "2 3/4", {"unknown"}},
        {4, "15/4", {"unknown"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tutor::named_slips(eighths, c.stage, c.typed, true), c.names)
            << "stage " << c.stage << " \"" << c.typed << "\"";
}

TEST(SlipRules, RightAnswersHaveNoNames) {
    for (int stage = 1; stage <= 4; ++stage)
        EXPECT_TRUE(tutor::named_slips(eighths, stage, tutor::right_answer(eighths, stage), false).empty())
            << stage;
    // An equal fraction left is right in practice, in any terms.
    EXPECT_TRUE(tutor::named_slips(eighths, 2, "3/4", true).empty());
    EXPECT_TRUE(tutor::named_slips(eighths, 2, "12/16", true).empty());
}

TEST(SlipRules, TwoProceduresWithOneAnswerAreBothNamed) {
    // 4 2/12 - 1 5/12: borrowing ten gives 12, and so does the borrowed whole alone.
    const MixedSubtraction twelfths{4, 2, 1, 5, 12};
    EXPECT_EQ(tutor::named_slips(twelfths, 1, "12", true), (Names{"borrowed-ten", "forgot-own-fraction"}));
}

TEST(SlipRules, BlanksCountOnlyInTheLesson) {
    EXPECT_EQ(tutor::named_slips(eighths, 1, " 13 ", true), Names{"borrowed-ten"});
    EXPECT_TRUE(tutor::named_slips(eighths, 1, "11 ", true).empty());
    EXPECT_EQ(tutor::named_slips(eighths, 1, "11 ", false), Names{"unknown"});
    EXPECT_EQ(tutor::named_slips(eighths, 1, " 13", false), Names{"unknown"});
    // The lesson takes only the fraction it asked for.
    EXPECT_EQ(tutor::named_slips(eighths, 2, "3/4", false), Names{"unknown"});
}

TEST(SlipRules, ASlipShowsOnlyWhereItsAnswerIsWrong) {
    struct Case {
        MixedSubtraction sum;
        const char* name;
        bool shows;
    };
    const Case cases[] = {
        {eighths, "borrowed-ten", true},
        {{6, 3, 2, 5, 10}, "borrowed-ten", false},  // ten tenths is one whole
        {{6, 3, 2, 4, 7}, "not-lowest-terms", false},  // 6/7 does not reduce: no last stage
        {{6, 3, 2, 4, 7}, "wrong-reduction", false},
        {eighths, "not-lowest-terms", true},
        {eighths, "wrong-reduction", true},
        {{5, 1, 1, 3, 4}, "smaller-from-larger", false},  // 3 - 1 = 5 - 3: both 2/4
        {eighths, "smaller-from-larger", true},
        {eighths, "unknown", false},
        {eighths, "no-such-slip", false},
    };
    for (const Case& c : cases) EXPECT_EQ(tutor::slip_shows_on(c.sum, c.name), c.shows) << c.name;
}

}  // namespace
