#pragma once
// A generated question on a question layout, asked in stages as the lesson's questions are.
// A slip the tutor can name is taught again (a line or two built from the numbers while the
// picture points at what they say) and the stage is tried once more; after a second slip, or
// one it cannot name, the right answer of that stage is shown and the remaining stages run by
// themselves, so that the picture still ends as the whole solution. Each slip stays in view,
// struck through, on a line under the picture that names its stage. The question is marked
// right when every stage was right at the first try, or equal and then in lowest terms.
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "diagram/question_layout.h"
#include "tutor/slip_rules.h"

// The question's first-try slips, in stage order.
std::vector<tutor::StageSlip> ask_practice_question(const MixedSubtraction& sum,
                                                    const QuestionLayout& layout);
