#pragma once
// The layouts of the lesson's questions that stand on the question layout (1, 2, 3 and 6 to
// 10), as data: a question made of the same numbers is drawn as the lesson draws that one.
#include "diagram/question_layout.h"

// How far a question generated on its layout, answered right throughout, looks as its own
// screen draws it: the generated routine waits and orders its drawing by the rules, where a
// screen keeps its own fixed order of beats, so that their calls differ even where their
// pictures agree.
enum class ScreenLikeness {
    every_frame,                     // the surface at every wait and read
    first_prompt_and_closing_pause,  // the whole picture asked, and the picture at the end
};

struct LessonLayout {
    int question;  // its number in the lesson, 1 to 10
    ScreenLikeness matches_its_screen;
    QuestionLayout layout;
};

// The layout of question `question` of the lesson; none for 4 and 5, which stand on no
// layout of this kind.
const LessonLayout* lesson_question_layout(int question);
