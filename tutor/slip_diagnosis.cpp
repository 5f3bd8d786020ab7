/*
 * Follows each named slip in a list that only grows, so its order is that of first sight.
 * add_question() first counts the slips this question showed, then credits or resets the uncleared
 * ones that could have shown but did not. Questions must be added in the order asked, since the
 * counts run from one to the next.
 */
#include "tutor/slip_diagnosis.h"

#include <algorithm>

namespace tutor {

namespace {

// Right answers in a row, where the slip shows, that clear it.
constexpr int right_to_clear = 2;

// Looks at stages, not names: an "unknown" slip at stage 1 also breaks the run of a slip followed
// at stage 3.
bool slipped_at_or_before(const std::vector<StageSlip>& slips, int stage) {
    return std::any_of(slips.begin(), slips.end(),
                       [stage](const StageSlip& slip) { return slip.stage <= stage; });
}

}  // namespace

void SlipDiagnosis::add_question(const MixedSubtraction& sum, const std::vector<StageSlip>& slips) {
    std::vector<std::string_view> seen;
    for (const StageSlip& slip : slips) {
        for (const std::string& name : slip.names) {
            // A name counts once a question however many stages give it, so a diagnosis takes two
            // questions.
            if (name == "unknown" || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
            seen.push_back(name);
            auto followed = std::find_if(followed_.begin(), followed_.end(),
                                         [&name](const Followed& known) { return known.name == name; });
            if (followed == followed_.end()) followed = followed_.insert(followed_.end(), {name, slip.stage});
            // Without this reset, a slip cleared after two sightings would go straight back to
            // diagnosed on its third instead of suspected.
            if (followed->status == SlipStatus::cleared) followed->questions_seen = 0;
            ++followed->questions_seen;
            followed->right_in_a_row = 0;
            followed->status = followed->questions_seen >= 2 ? SlipStatus::diagnosed : SlipStatus::suspected;
        }
    }
    for (Followed& followed : followed_) {
        // A question on which the slip would give the right answer proves nothing, so it leaves
        // the run as it was.
        if (followed.status == SlipStatus::cleared ||
            std::find(seen.begin(), seen.end(), followed.name) != seen.end() ||
            !slip_shows_on(sum, followed.name))
            continue;
        // A slip at an earlier stage may have left this one worked by itself, unasked: that
        // is no right answer.
        if (slipped_at_or_before(slips, followed.stage)) {
            followed.right_in_a_row = 0;
        } else if (++followed.right_in_a_row >= right_to_clear) {
            followed.status = SlipStatus::cleared;
            followed.right_in_a_row = 0;
        }
    }
}

std::vector<std::string> SlipDiagnosis::watched() const {
    std::vector<std::string> names;
    for (const Followed& followed : followed_)
        if (followed.status != SlipStatus::cleared) names.push_back(followed.name);
    return names;
}

std::vector<std::string> SlipDiagnosis::diagnosed() const {
    std::vector<std::string> names;
    for (const Followed& followed : followed_)
        if (followed.status == SlipStatus::diagnosed) names.push_back(followed.name);
    return names;
}

std::optional<SlipStatus> SlipDiagnosis::status(std::string_view name) const {
    for (const Followed& followed : followed_)
        if (followed.name == name) return followed.status;
    return std::nullopt;
}

}  // namespace tutor
