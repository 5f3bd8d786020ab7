/*
 * Each question stage runs through one path: print a prompt, read the typed text into a caller's
 * or shared answer buffer, compare it with the expected string and report the verdict, with any
 * drawing of the result left until after that.
 */
#include "toolkit/staged_question.h"

#include <cstring>

#include "toolkit/graphics_surface.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

bool judge_answer(const char* answer, const char* expected) {
    const bool right = std::strcmp(answer, expected) == 0;
    toolkit::report_stage_judged(answer, right);
    return right;
}

bool ask_stage(const char* prompt, int column, char* answer, const char* expected) {
    print_at(0, 0, "%s", prompt);
    read_answer(column, answer);
    return judge_answer(answer, expected);
}

bool ask_numerator(int x, const char* expected) {
    setcolor(WHITE);
    const bool right = ask_stage("What is the numerator?", 40, answer_1, expected);
    // The slot is emptied before the typed text is drawn, so that what stood there does not show
    // through it.
    clear_answer_slot();
    setcolor(LIGHTGREEN);
    print_at(x, 100, "%s", answer_1);
    return right;
}

bool ask_mixed_number(const char* expected, const char* whole, const char* numerator,
                      const char* denominator) {
    setcolor(WHITE);
    set_label_style();
    // A wrong answer leaves here, before the switch to numeral style below.
    if (!ask_stage("What is your MIXED NUMBER ANSWER?", 55, answer_4, expected)) return false;
    // The fraction is written in the label style the prompt left.
    setcolor(WHITE);
    print_at(514, 307, "%s", numerator);
    print_at(514, 336, "%s", denominator);
    // Switched only after the fraction is printed, so just the equals sign and the whole number
    // take this style.
    set_numeral_style();
    print_at(449, 305, "=");
    print_at(485, 307, "%s", whole);
    line(514, 332, 530, 332);
    return true;
}
