#pragma once
// A generated question on a question layout, asked in stages as the lesson's questions are.
// After a slip the right answer of that stage is shown beside the pupil's and the remaining
// stages run by themselves, so that the picture still ends as the whole solution; the mark
// stays wrong.
#include "diagram/mixed_subtraction.h"
#include "diagram/question_layout.h"

void ask_practice_question(const MixedSubtraction& sum, const QuestionLayout& layout);
