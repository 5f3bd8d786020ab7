#pragma once
// Fitting the skill model to pupils' marks by maximum likelihood (EM). The start is fixed:
// slip = guess = 0.2 for every item and equal shares for all 256 profiles. Profiles that the
// items cannot tell apart (a pupil without "subtract numerators" fails every item but one,
// whatever else they know) keep, within their group, the shares the start gave them, so a
// different start would give different shares within such groups with the same likelihood.
// Slip and guess are kept within [0.0001, 0.9999]; the fit stops once an iteration gains less
// than 1e-7 in log-likelihood.
#include <array>
#include <istream>
#include <vector>

#include "checkup/skill_model.h"

namespace tools {

using CheckUpMarks = std::array<bool, checkup::check_up_item_count>;

// One pupil a line, twenty marks 0 or 1 separated by blanks (checkup/data/responses.txt).
// Throws std::runtime_error naming the line that is not so, or when there is no line.
std::vector<CheckUpMarks> read_responses(std::istream& in);

struct SkillModelFit {
    checkup::SkillModel model;  // with the log-likelihood of the marks under it
    int iterations;    // EM steps taken from the start
};

SkillModelFit fit_skill_model(const std::vector<CheckUpMarks>& pupils);

}  // namespace tools
