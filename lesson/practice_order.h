#pragma once
// The order of a practice set. It starts easy (the smallest denominator, no simplifying),
// moves a denominator up after a right answer and one back after a slip, so that a pupil right
// at every question meets a new denominator each time; at a denominator that has both kinds it
// takes the one (simplified or not) that the question before was not. A slipped kind (its
// denominator, and whether it is simplified) comes again three questions later. While slips
// are watched (suspected or diagnosed), the questions are ones on which they give an answer
// other than the right one: every watched slip where some question shows them all, else at
// least one. No question comes twice, and none has the answer of the question before at any
// stage. A rule the denominators asked leave no question for gives way: the repeated answer
// first, then the watched slips. Past the hardest denominator it goes on from the middle, so
// that the denominators spread over a long set. The questions depend only on the seed, the
// denominators, and the marks and watched slips so far.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "lesson/practice_questions.h"

namespace lesson {

class PracticeOrder {
public:
    // A set of `wanted` questions, or of every question in `range` when it holds fewer.
    PracticeOrder(std::uint32_t seed, DenominatorRange range, int wanted);

    int length() const { return length_; }
    // The next question. `last_right` is the mark of the one before (none for the first);
    // `watched` the names of the slips suspected or diagnosed so far.
    MixedSubtraction next(std::optional<bool> last_right,
                          const std::vector<std::string>& watched = {});

private:
    struct Kind {
        int denominator;
        bool simplified;
        std::vector<MixedSubtraction> unused;
    };
    struct Again {
        std::size_t kind;
        int due;  // the question's index in the set from which it may come
    };
    // How strictly a question must keep to the rules, from every rule to none.
    enum class Strictness { every_rule, any_watched_slip, repeated_answer_allowed, slips_ignored, none };

    std::uint32_t draw();
    // Kinds from the level outwards, the easier side first; at a denominator the kind the
    // question before was not comes first.
    std::vector<std::size_t> kinds_by_nearness() const;
    bool keeps_to(const MixedSubtraction& sum, Strictness, const std::vector<std::string>& watched) const;
    std::vector<std::size_t> candidates(std::size_t kind, Strictness,
                                        const std::vector<std::string>& watched) const;

    std::uint64_t state_;
    std::vector<Kind> kinds_;
    std::vector<int> denominators_;  // those the set has, smallest first
    int length_ = 0;
    int asked_ = 0;
    std::size_t level_ = 0;  // in denominators_
    std::size_t last_kind_ = 0;
    std::optional<MixedSubtraction> last_;
    std::vector<Again> again_;
};

}  // namespace lesson
