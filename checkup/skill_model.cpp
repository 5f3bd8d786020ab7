// The posterior of each skill under the fitted model, and what the calls say.
#include "checkup/skill_model.h"

namespace checkup {

bool profile_masters_item(int profile, const CheckUpItem& item) {
    for (int skill = 0; skill < check_up_skill_count; ++skill)
        if (item.skills[static_cast<std::size_t>(skill)] && !profile_has_skill(profile, skill))
            return false;
    return true;
}

namespace {

using Mastered = std::array<std::array<bool, check_up_item_count>, skill_profile_count>;

// [profile][item], worked out once: a simulation asks for many posteriors.
const Mastered& mastered_items() {
    static const Mastered mastered = [] {
        Mastered table{};
        for (int profile = 0; profile < skill_profile_count; ++profile)
            for (std::size_t item = 0; item < check_up_item_count; ++item)
                table[static_cast<std::size_t>(profile)][item] =
                    profile_masters_item(profile, check_up_items()[item]);
        return table;
    }();
    return mastered;
}

// Per skill, the sum of `amounts` over the profiles that have it.
std::array<double, check_up_skill_count> sums_by_skill(
    const std::array<double, skill_profile_count>& amounts) {
    std::array<double, check_up_skill_count> sums{};
    for (int profile = 0; profile < skill_profile_count; ++profile)
        for (int skill = 0; skill < check_up_skill_count; ++skill)
            if (profile_has_skill(profile, skill))
                sums[static_cast<std::size_t>(skill)] += amounts[static_cast<std::size_t>(profile)];
    return sums;
}

}  // namespace

std::array<double, check_up_skill_count> skill_probabilities(
    const std::array<bool, check_up_item_count>& marks) {
    const SkillModel& model = fitted_skill_model();
    const Mastered& mastered = mastered_items();
    std::array<double, skill_profile_count> weights{};
    double total = 0;
    for (std::size_t profile = 0; profile < skill_profile_count; ++profile) {
        // The profile's share times the chance of these marks from one of its pupils; twenty
        // factors of at least 0.0001 stay far above the smallest double.
        double weight = model.shares[profile];
        for (std::size_t item = 0; item < check_up_item_count; ++item) {
            const double right = mastered[profile][item] ? 1 - model.slip[item] : model.guess[item];
            weight *= marks[item] ? right : 1 - right;
        }
        weights[profile] = weight;
        total += weight;
    }
    std::array<double, check_up_skill_count> probabilities = sums_by_skill(weights);
    for (double& probability : probabilities) probability /= total;
    return probabilities;
}

std::array<double, check_up_skill_count> study_skill_shares() {
    return sums_by_skill(fitted_skill_model().shares);
}

SkillCall call_skill(double probability) {
    if (probability >= 0.8) return SkillCall::has_it;
    if (probability <= 0.2) return SkillCall::not_yet;
    return SkillCall::unclear;
}

std::string_view skill_call_words(SkillCall call) {
    switch (call) {
    case SkillCall::has_it: return "has it";
    case SkillCall::not_yet: return "not yet";
    case SkillCall::unclear: return "unclear";
    }
    return "unclear";
}

}  // namespace checkup
