#pragma once
// The layouts of the lesson's questions that stand on the question layout (1, 2, 3 and 6 to
// 10), as data: a question made of the same numbers is drawn as the lesson draws that one.
#include <optional>

#include "diagram/mixed_subtraction.h"
#include "diagram/question_layout.h"

// The lesson's own layout for `sum`, when one of those eight questions sets it.
std::optional<QuestionLayout> lesson_question_layout(const MixedSubtraction& sum);
// That layout, or the one the rules give.
QuestionLayout question_layout(const MixedSubtraction& sum);
