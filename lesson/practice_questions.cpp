/*
 * Lists the questions by nested loops whose bounds admit only subtractions that need borrowing and
 * leave a whole.
 */
#include "lesson/practice_questions.h"

namespace lesson {

// Denominator 3 gives ten: one pair, 1/3 and 2/3, times 1 + 2 + 3 + 4 subtrahend wholes for W from
// 3 to 6.
std::vector<MixedSubtraction> practice_questions(DenominatorRange range) {
    std::vector<MixedSubtraction> questions;
    for (int d = range.lowest; d <= range.highest; ++d)
        for (int whole = 3; whole <= most_boxes; ++whole)
            for (int subtrahend_whole = 1; whole - 1 - subtrahend_whole >= 1; ++subtrahend_whole)
                for (int n = 1; n < d; ++n)
                    for (int m = n + 1; m < d; ++m)
                        questions.push_back({whole, n, subtrahend_whole, m, d});
    return questions;
}

}  // namespace lesson
