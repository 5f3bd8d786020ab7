/*
 * Asks a stage by printing its prompt, reading into the caller's buffer and comparing the text
 * exactly, and closes a question with its mark and a pause.
 */
#include "screens/questions/staged_question.h"

#include <cstring>

#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"

bool ask_stage(const char* prompt, int column, char* answer, const char* expected) {
    print_at(0, 0, "%s", prompt);
    read_answer(column, answer);
    return std::strcmp(answer, expected) == 0;
}

bool ask_numerator(const char* expected) {
    setcolor(WHITE);
    const bool right = ask_stage("What is the numerator?", 40, answer_1, expected);
    clear_answer_slot();
    setcolor(LIGHTGREEN);
    // The result is already held in `right`, so a wrong numerator is shown as well.
    print_at(418, 100, "%s", answer_1);
    return right;
}

void end_question(bool answered_right) {
    if (answered_right) {
        mark_correct();
    } else {
        clear_prompt_strip();
        mark_wrong();
    }
    pause_or_quit();
}
