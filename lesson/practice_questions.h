#pragma once
// Every question a practice set can ask: W n/d - w m/d with 1 <= n < m < d <= 12, w >= 1,
// W - 1 - w >= 1 and W no more than the question layout's six boxes. 2,200 in all.
#include <vector>

#include "diagram/mixed_subtraction.h"

namespace lesson {

// The denominators a set keeps to, both included: 3 <= lowest <= highest <= 12.
struct DenominatorRange {
    int lowest = 3;
    int highest = 12;
};

constexpr int most_boxes = 6;

// Those with a denominator in `range`, by denominator, then W, w, n and m.
std::vector<MixedSubtraction> practice_questions(DenominatorRange range = {});

}  // namespace lesson
