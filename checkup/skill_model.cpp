// The posterior of each skill under the fitted model, and what the calls say.
#include "checkup/skill_model.h"

namespace lesson {

bool profile_masters_item(int profile, const CheckUpItem& item) {
    for (int skill = 0; skill < check_up_skill_count; ++skill)
        if (item.skills[static_cast<std::size_t>(skill)] && !profile_has_skill(profile, skill))
            return false;
    return true;
}

std::array<double, check_up_skill_count> skill_probabilities(
    const std::array<bool, check_up_item_count>& marks) {
    const SkillModel& model = fitted_skill_model();
    const auto& items = check_up_items();
    std::array<double, check_up_skill_count> with_skill{};
    double total = 0;
    for (int profile = 0; profile < skill_profile_count; ++profile) {
        // The profile's share times the chance of these marks from one of its pupils; twenty
        // factors of at least 0.0001 stay far above the smallest double.
        double weight = model.shares[static_cast<std::size_t>(profile)];
        for (std::size_t item = 0; item < items.size(); ++item) {
            const double right = profile_masters_item(profile, items[item]) ? 1 - model.slip[item]
                                                                            : model.guess[item];
            weight *= marks[item] ? right : 1 - right;
        }
        total += weight;
        for (int skill = 0; skill < check_up_skill_count; ++skill)
            if (profile_has_skill(profile, skill))
                with_skill[static_cast<std::size_t>(skill)] += weight;
    }
    for (double& probability : with_skill) probability /= total;
    return with_skill;
}

std::array<double, check_up_skill_count> study_skill_shares() {
    std::array<double, check_up_skill_count> shares{};
    const SkillModel& model = fitted_skill_model();
    for (int profile = 0; profile < skill_profile_count; ++profile)
        for (int skill = 0; skill < check_up_skill_count; ++skill)
            if (profile_has_skill(profile, skill))
                shares[static_cast<std::size_t>(skill)] +=
                    model.shares[static_cast<std::size_t>(profile)];
    return shares;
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

}  // namespace lesson
