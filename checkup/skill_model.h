#pragma once
// Which of the eight skills a pupil has, from their twenty check-up marks. The model: a pupil
// who has every skill an item needs answers it right unless they slip; one who lacks any of
// them answers right only by a guess. Each item has its own slip and guess, and each of the
// 256 skill profiles its share of pupils, as fitted (tools/fit_skill_model/) to the study's
// 536 pupils; a pupil's marks then give the probability of each skill.
#include <array>
#include <string_view>

#include "checkup/checkup_items.h"

namespace checkup {

constexpr int skill_profile_count = 1 << check_up_skill_count;

// A profile is a set of skills: profile p has skill k when bit k of p is set.
constexpr bool profile_has_skill(int profile, int skill) { return (profile >> skill) & 1; }
// Whether a pupil of the profile has every skill the item needs.
bool profile_masters_item(int profile, const CheckUpItem& item);

struct SkillModel {
    std::array<double, check_up_item_count> slip;   // P(wrong | has every skill it needs)
    std::array<double, check_up_item_count> guess;  // P(right | lacks one of them)
    std::array<double, skill_profile_count> shares; // of pupils in each profile; sum 1
    double log_likelihood;  // of the study's responses under this model
};

// The model fitted to the study (generated: checkup/skill_model_parameters.cpp).
const SkillModel& fitted_skill_model();

// The probability that a pupil with these marks (true = right, items in order) has each
// skill, under the fitted model.
std::array<double, check_up_skill_count> skill_probabilities(
    const std::array<bool, check_up_item_count>& marks);

// The share of the study's pupils having each skill, from the fitted profile shares.
std::array<double, check_up_skill_count> study_skill_shares();

enum class SkillCall { has_it, not_yet, unclear };
// has it at 0.8 or more, not yet at 0.2 or less, unclear between.
SkillCall call_skill(double probability);
// "has it", "not yet", "unclear".
std::string_view skill_call_words(SkillCall call);

}  // namespace checkup
