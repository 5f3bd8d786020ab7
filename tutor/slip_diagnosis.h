#pragma once
// What a practice set learns of a pupil's named slips, question by question. A slip seen once
// is suspected: a single wrong answer proves little. Seen on two different questions it is
// diagnosed. A suspected or diagnosed slip is cleared when the pupil answers its stage right
// at the first try on two questions in a row on which it shows (where it gives an answer
// other than the right one); a cleared slip seen again is suspected afresh. "unknown" names no
// procedure and is never followed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "tutor/slip_rules.h"

namespace tutor {

enum class SlipStatus { suspected, diagnosed, cleared };

class SlipDiagnosis {
public:
    // One question of the set: its sum and the first-try slips of the stages asked.
    void add_question(const MixedSubtraction& sum, const std::vector<StageSlip>& slips);

    // Suspected or diagnosed now, in the order first seen: what the next questions drill.
    std::vector<std::string> watched() const;
    // Diagnosed and not cleared, in the order first seen.
    std::vector<std::string> diagnosed() const;
    // Nothing for a slip never seen.
    std::optional<SlipStatus> status(std::string_view name) const;

private:
    struct Followed {
        std::string name;
        int stage = 0;  // where it was seen
        SlipStatus status = SlipStatus::suspected;
        int questions_seen = 0;  // since it was last cleared
        int right_in_a_row = 0;  // questions on which it shows, its stage right at the first try
    };

    std::vector<Followed> followed_;
};

}  // namespace tutor
