/*
 * Draws and asks the two stages that questions on the shared layout have in common, the borrowed
 * numerator and the mixed-number answer. Both questions go through ask_stage and return its
 * verdict, so a caller can stop after a wrong answer. Colour and text style are shared drawing
 * state, which is why each function sets its colour before it draws.
 */
#include "screens/questions/layout_stages.h"

#include "diagram/picture.h"
#include "screens/questions/staged_question.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void draw_missing_numerator() {
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
}

bool ask_regrouped_numerator(const char* expected, int echo_x) {
    setcolor(WHITE);
    const bool right = ask_stage("What is the numerator?", 40, answer_1, expected);
    // A wrong numerator stays where the "?" was, as the pupil typed it.
    clear_answer_slot();
    setcolor(LIGHTGREEN);
    print_at(echo_x, 100, "%s", answer_1);
    return right;
}

bool ask_mixed_number(const char* expected, const char* whole, const char* numerator,
                      const char* denominator) {
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is your MIXED NUMBER ANSWER?", 55, answer_4, expected)) return false;
    // The fraction is written in the label style the prompt left.
    setcolor(WHITE);
    print_at(514, 307, "%s", numerator);
    print_at(514, 336, "%s", denominator);
    // Numeral style is for the equals sign and the whole, and it stays in force after the return.
    set_numeral_style();
    print_at(449, 305, "=");
    print_at(485, 307, "%s", whole);
    line(514, 332, 530, 332);
    return true;
}
