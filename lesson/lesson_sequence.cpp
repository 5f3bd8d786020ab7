#include "lesson/lesson_sequence.h"

#include "lesson/score_report.h"
#include "screens/questions/questions.h"
#include "toolkit/graphics_surface.h"

std::int16_t graph_driver = DETECT;
std::int16_t graph_mode = 0;

void run_lesson() {
    initgraph(&graph_driver, &graph_mode, "");
    ask_question_6();
    ask_question_7();
    ask_question_8();
    show_score();
    clearviewport();
    closegraph();
}
