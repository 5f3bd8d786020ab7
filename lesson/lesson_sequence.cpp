#include "lesson/lesson_sequence.h"

#include "lesson/score_report.h"
#include "screens/examples/worked_examples.h"
#include "screens/opening/opening_screens.h"
#include "screens/questions/questions.h"
#include "toolkit/graphics_surface.h"

std::int16_t graph_driver = DETECT;
std::int16_t graph_mode = 0;

void run_lesson() { run_lesson_from(FirstScreen::title); }

void run_lesson_from(FirstScreen first) {
    initgraph(&graph_driver, &graph_mode, "");
    // The sequence in order; a later start enters it part way and runs on.
    switch (first) {
    case FirstScreen::title:
        show_title();
        [[fallthrough]];
    case FirstScreen::introduction:
        show_introduction();
        [[fallthrough]];
    case FirstScreen::example_1:
        show_example_1();
        [[fallthrough]];
    case FirstScreen::example_2:
        show_example_2();
        [[fallthrough]];
    case FirstScreen::example_3:
        show_example_3();
        [[fallthrough]];
    case FirstScreen::questions:
        ask_question_1();
        ask_question_2();
        ask_question_3();
        ask_question_4();
        ask_question_5();
        ask_question_6();
        ask_question_7();
        ask_question_8();
        ask_question_9();
        ask_question_10();
    }
    show_score();
    clearviewport();
    closegraph();
}

void run_one_screen(void (*screen)()) {
    initgraph(&graph_driver, &graph_mode, "");
    screen();
    clearviewport();
    closegraph();
}
