#pragma once
// The stages of a generated question, in the lesson's own wording: the numerator after
// borrowing, the fraction difference, the whole difference and, when the fraction reduces,
// the mixed number in lowest terms.
#include <string>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "diagram/question_layout.h"

struct PracticeStage {
    std::string prompt;    // "What is 7/5 - 3/5?"
    int column = 40;       // where the answer echoes on text row 1
    std::string named;     // "the fraction difference", as "Step 2: ..." names it after a slip
    std::string expected;  // "4/5"
};

// Three stages, or four when the fraction left reduces.
std::vector<PracticeStage> practice_stages(const MixedSubtraction&, const QuestionLayout&);
