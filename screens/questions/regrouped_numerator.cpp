/*
 * Puts a green "?" where the regrouped numerator belongs, then asks for the number and writes the
 * pupil's text there. The verdict is kept while the slot is redrawn, so right and wrong answers
 * look alike.
 */
#include "screens/questions/regrouped_numerator.h"

#include "diagram/picture.h"
#include "screens/questions/staged_question.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"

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
