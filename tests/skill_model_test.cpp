// The skill model: the fit repeated from the study's responses against the parameters the
// programs are built with, its log-likelihood and posterior against a plain computation over
// every pupil and all 256 profiles, and what pupils with every item right or none right are
// told.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <vector>

#include "checkup/checkup_items.h"
#include "checkup/skill_model.h"
#include "tools/fit_skill_model/skill_model_fit.h"

namespace {

using tools::CheckUpMarks;
using checkup::check_up_item_count;
using checkup::check_up_skill_count;
using checkup::skill_profile_count;

const std::vector<CheckUpMarks>& study_responses() {
    static const std::vector<CheckUpMarks> pupils = [] {
        std::ifstream in(LESSON_SOURCE_DIR "/checkup/data/responses.txt");
        return tools::read_responses(in);
    }();
    return pupils;
}

// P(marks, profile) for profile bits 0..7 = the table's skills, straight from the definition:
// an item is answered right with 1 - slip by a pupil with every skill it needs, else with guess.
double joint(const checkup::SkillModel& model, const CheckUpMarks& marks, int profile) {
    double p = model.shares[profile];
    for (int j = 0; j < check_up_item_count; ++j) {
        bool has_all = true;
        for (int k = 0; k < check_up_skill_count; ++k)
            if (checkup::check_up_items()[j].skills[k] && !(profile & (1 << k))) has_all = false;
        const double right = has_all ? 1 - model.slip[j] : model.guess[j];
        p *= marks[j] ? right : 1 - right;
    }
    return p;
}

std::array<double, check_up_skill_count> plain_posterior(const CheckUpMarks& marks) {
    const checkup::SkillModel& model = checkup::fitted_skill_model();
    std::array<double, check_up_skill_count> with{};
    double total = 0;
    for (int profile = 0; profile < skill_profile_count; ++profile) {
        const double p = joint(model, marks, profile);
        total += p;
        for (int k = 0; k < check_up_skill_count; ++k)
            if (profile & (1 << k)) with[k] += p;
    }
    for (double& x : with) x /= total;
    return with;
}

double plain_log_likelihood(const checkup::SkillModel& model) {
    double sum = 0;
    for (const CheckUpMarks& marks : study_responses()) {
        double p = 0;
        for (int profile = 0; profile < skill_profile_count; ++profile) p += joint(model, marks, profile);
        sum += std::log(p);
    }
    return sum;
}

// The shipped numbers have twelve significant digits; the slack beyond their rounding is for
// sums added in another order, and shares of 1e-15 or less are nothing to any posterior.
void expect_as_printed(double shipped, double fitted, const std::string& what) {
    EXPECT_LE(std::abs(shipped - fitted), 1e-10 * std::abs(fitted) + 1e-15)
        << what << ": shipped " << shipped << ", fit " << fitted;
}

}  // namespace

// The figures the data's notice gives, so that the fit reads the file as it is meant.
TEST(SkillModelData, reads_the_536_pupils_as_the_notice_describes_them) {
    const auto& pupils = study_responses();
    ASSERT_EQ(pupils.size(), 536u);
    const auto share_right = [&](int item) {
        return std::count_if(pupils.begin(), pupils.end(),
                             [&](const CheckUpMarks& m) { return m[item - 1]; }) /
               536.0;
    };
    EXPECT_NEAR(share_right(13), 0.295, 0.0005);
    EXPECT_NEAR(share_right(6), 0.795, 0.0005);
    std::map<int, int> by_score;
    for (const CheckUpMarks& m : pupils) ++by_score[static_cast<int>(std::count(m.begin(), m.end(), true))];
    EXPECT_EQ(by_score[0], 13);
    EXPECT_EQ(by_score[20], 30);
}

TEST(SkillModelData, refuses_lines_that_are_not_twenty_marks) {
    for (const char* text : {"0 1\n", "0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 2\n",
                             "0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 1\n", "x\n"}) {
        std::istringstream in(std::string("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n") + text);
        try {
            tools::read_responses(in);
            ADD_FAILURE() << "read: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
        }
    }
    std::istringstream nothing;
    EXPECT_THROW(tools::read_responses(nothing), std::runtime_error);
}

TEST(SkillModelFit, shipped_parameters_are_the_fit_of_the_studys_responses) {
    const tools::SkillModelFit fit = tools::fit_skill_model(study_responses());
    const checkup::SkillModel& shipped = checkup::fitted_skill_model();
    for (int j = 0; j < check_up_item_count; ++j) {
        expect_as_printed(shipped.slip[j], fit.model.slip[j], "slip " + std::to_string(j + 1));
        expect_as_printed(shipped.guess[j], fit.model.guess[j], "guess " + std::to_string(j + 1));
    }
    for (int profile = 0; profile < skill_profile_count; ++profile)
        expect_as_printed(shipped.shares[profile], fit.model.shares[profile],
                          "share " + std::to_string(profile));
    expect_as_printed(shipped.log_likelihood, fit.model.log_likelihood, "log-likelihood");

    // The fit's log-likelihood is that of its parameters, computed plainly, and of the
    // numbers shipped; the fit improved on the start, and one more step would gain too little.
    EXPECT_NEAR(plain_log_likelihood(fit.model), fit.model.log_likelihood, 1e-8);
    EXPECT_NEAR(plain_log_likelihood(shipped), shipped.log_likelihood, 1e-6);
    checkup::SkillModel start{};
    start.slip.fill(0.2);
    start.guess.fill(0.2);
    start.shares.fill(1.0 / skill_profile_count);
    EXPECT_GT(fit.model.log_likelihood, plain_log_likelihood(start) + 1000);
}

TEST(SkillModelFit, keeps_shares_summing_to_one_and_rates_within_their_bounds) {
    const checkup::SkillModel& model = checkup::fitted_skill_model();
    EXPECT_NEAR(std::accumulate(model.shares.begin(), model.shares.end(), 0.0), 1.0, 1e-9);
    for (const double share : model.shares) EXPECT_GE(share, 0);
    for (int j = 0; j < check_up_item_count; ++j)
        for (const double rate : {model.slip[j], model.guess[j]}) {
            EXPECT_GE(rate, 0.0001) << "item " << j + 1;
            EXPECT_LE(rate, 0.9999) << "item " << j + 1;
        }
}

// Profiles that master the same items cannot be told apart by any marks: the fit leaves their
// shares as the start made them, equal.
TEST(SkillModelFit, leaves_profiles_that_no_marks_tell_apart_with_equal_shares) {
    const checkup::SkillModel& model = checkup::fitted_skill_model();
    std::map<std::vector<bool>, std::vector<int>> by_mastered;
    for (int profile = 0; profile < skill_profile_count; ++profile) {
        std::vector<bool> mastered;
        for (const checkup::CheckUpItem& item : checkup::check_up_items())
            mastered.push_back(checkup::profile_masters_item(profile, item));
        by_mastered[mastered].push_back(profile);
    }
    EXPECT_LT(by_mastered.size(), 256u);
    for (const auto& [mastered, profiles] : by_mastered)
        for (const int profile : profiles)
            expect_as_printed(model.shares[profile], model.shares[profiles.front()],
                              "share " + std::to_string(profile));
    // Without "separate whole from fraction" and "subtract numerators" a profile masters no
    // item, whatever its other six skills.
    const auto without_subtracting = by_mastered[std::vector<bool>(check_up_item_count, false)];
    EXPECT_EQ(without_subtracting.size(), 64u);
}

TEST(SkillModelPosterior, is_the_plain_computation_over_all_profiles) {
    std::vector<CheckUpMarks> cases(study_responses().begin(), study_responses().begin() + 40);
    cases.push_back({});
    CheckUpMarks all_right;
    all_right.fill(true);
    cases.push_back(all_right);
    for (int j = 0; j < check_up_item_count; ++j) {
        CheckUpMarks one{};
        one[j] = true;
        cases.push_back(one);
    }
    for (const CheckUpMarks& marks : cases) {
        const auto expected = plain_posterior(marks);
        const auto got = checkup::skill_probabilities(marks);
        for (int k = 0; k < check_up_skill_count; ++k) EXPECT_NEAR(got[k], expected[k], 1e-12);
    }
}

TEST(SkillModelPosterior, gives_every_skill_for_all_right_and_none_for_none_right) {
    CheckUpMarks all_right;
    all_right.fill(true);
    for (const double p : checkup::skill_probabilities(all_right)) EXPECT_GE(p, 0.8);
    for (const double p : checkup::skill_probabilities(CheckUpMarks{})) EXPECT_LT(p, 0.8);
}

TEST(SkillModelPosterior, study_shares_sum_the_profiles_having_each_skill) {
    const checkup::SkillModel& model = checkup::fitted_skill_model();
    const auto shares = checkup::study_skill_shares();
    for (int k = 0; k < check_up_skill_count; ++k) {
        double sum = 0;
        for (int profile = 0; profile < skill_profile_count; ++profile)
            if (profile & (1 << k)) sum += model.shares[profile];
        EXPECT_NEAR(shares[k], sum, 1e-12) << "skill " << k;
    }
}

TEST(SkillCalls, call_at_0_8_and_0_2_inclusive) {
    const std::pair<double, const char*> cases[] = {
        {1.0, "has it"},  {0.8, "has it"},  {0.7999, "unclear"}, {0.5, "unclear"},
        {0.2001, "unclear"}, {0.2, "not yet"}, {0.0, "not yet"},
    };
    for (const auto& [p, words] : cases)
        EXPECT_EQ(checkup::skill_call_words(checkup::call_skill(p)), words) << p;
}
