#pragma once
// The order of a practice set. It starts easy (the smallest denominator, no simplifying),
// moves a kind up after a right answer and one back after a slip; a slipped kind (its
// denominator, and whether it is simplified) comes again three questions later; no question
// comes twice. Past the hardest kind it goes on from the middle, so that the denominators
// spread over a long set. The questions depend only on the seed and the marks so far.
#include <cstdint>
#include <optional>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "lesson/practice_questions.h"

namespace lesson {

class PracticeOrder {
public:
    // A set of `wanted` questions, or of every question in `range` when it holds fewer.
    PracticeOrder(std::uint32_t seed, DenominatorRange range, int wanted);

    int length() const { return length_; }
    // The next question. `last_right` is the mark of the one before (none for the first).
    MixedSubtraction next(std::optional<bool> last_right);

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

    std::uint32_t draw();
    std::size_t kind_with_questions_near(std::size_t level) const;

    std::uint64_t state_;
    std::vector<Kind> kinds_;
    int length_ = 0;
    int asked_ = 0;
    std::size_t level_ = 0;
    std::size_t last_kind_ = 0;
    std::vector<Again> again_;
};

}  // namespace lesson
