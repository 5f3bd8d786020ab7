// Question 5: 6 2/5 - 1 4/5, regrouped as 5 7/5. The pupil types the numerator, the
// difference of the fifths and the difference of the wholes; 4 3/5 needs no simplifying.
#include "screens/questions/questions.h"

#include "diagram/erase_step.h"
#include "diagram/picture.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"
#include "toolkit/staged_question.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

namespace {

// The question as the pupil first sees it: the picture, the sum and the borrowing.
void draw_question() {
    // Six boxes, the top one cut into fifths over its fill, and two fifths beside it.
    clearviewport();
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, LIGHTRED);
    outline_box_column(76, 146, 51, 65, 6);
    fill_box_column(80, 60, 65, 6);
    // The first cut lies on the box's left edge and is drawn over it.
    line(76, 51, 76, 87);
    line(90, 51, 90, 87);
    line(104, 51, 104, 87);
    line(118, 51, 118, 87);
    line(132, 51, 132, 87);
    rectangle(179, 51, 207, 87);
    line(193, 51, 193, 87);
    floodfill(199, 67, WHITE);
    floodfill(186, 67, WHITE);

    // The sum at the left: 6 2/5 minus 1 4/5, with the left part of the result bar.
    set_numeral_style();
    print_at(247, 98, "6");
    set_label_style();
    print_at(290, 98, "2");
    print_at(290, 130, "5");
    line(292, 124, 304, 124);
    set_numeral_style();
    print_at(247, 200, "1");
    set_label_style();
    print_at(290, 200, "4");
    print_at(290, 232, "5");
    line(290, 222, 305, 222);
    line(207, 224, 220, 224);
    line(244, 262, 309, 262);

    // The regrouped minuend = 5 ?/5 at the top right.
    print_at(423, 95, "?");
    print_at(423, 130, "5");
    line(422, 123, 435, 123);
    set_numeral_style();
    print_at(328, 103, "=");
    print_at(377, 99, "5");

    // The ring gathers the borrowed box and the fifths; the connector points at the "?".
    setcolor(LIGHTGREEN);
    draw_borrow_ring(127, 35);
    draw_connector(272, 430, 96);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: a wrong numerator leaves the "?" in place and is not drawn in the picture.
    set_label_style();
    setcolor(WHITE);
    if (!ask_stage("What is the numerator?", 40, answer_1, "7")) return false;

    // The right numerator replaces the "?"; O.K., and the strip is cleared at once.
    clear_answer_slot();
    setcolor(WHITE);
    set_label_style();
    print_at(423, 95, "%s", answer_1);
    flash_ok();
    clear_prompt_strip();

    // = 1 4/5 copied to the right, with the right part of the result bar.
    setcolor(WHITE);
    set_numeral_style();
    print_at(328, 205, "=");
    print_at(377, 200, "1");
    set_label_style();
    print_at(418, 197, "4");
    print_at(418, 230, "5");
    line(418, 222, 434, 222);
    line(367, 262, 452, 262);

    // Stage 2: the question stays up while four fifths are taken away, then it is read.
    print_at(0, 0, "What is 7/5 - 4/5?");
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(199, 67, {{194, 51, 207, 51}, {207, 51, 207, 87}, {207, 87, 194, 87}});
    delay(800);
    erase_whole(186, 67, 179, 51, 193, 87);
    delay(800);
    erase_cell(138, 69, {{133, 51, 146, 51}, {146, 51, 146, 87}, {146, 87, 133, 87}});
    delay(800);
    erase_cell(124, 69, {{119, 51, 132, 51}, {132, 51, 132, 87}, {132, 87, 119, 87}});
    delay(800);
    read_answer(40, answer_2);
    if (!judge_answer(answer_2, "3/5")) return false;

    // 3/5 under the result bar; the subtrahend's whole box goes, in the BLACK the clear left.
    setcolor(WHITE);
    set_label_style();
    print_at(420, 305, "3");
    print_at(420, 337, "5");
    line(419, 330, 432, 330);
    clear_prompt_strip();
    setfillstyle(SOLID_FILL, BLACK);
    erase_whole(105, 396, 76, 376, 146, 412);
    delay(800);

    // Stage 3, and the whole of the result.
    setcolor(WHITE);
    if (!ask_stage("What is 5 - 1?", 40, answer_3, "4")) return false;
    setcolor(WHITE);
    set_numeral_style();
    print_at(377, 310, "4");
    return true;
}

}  // namespace

void ask_question_5() {
    draw_question();
    end_question(answered_every_stage());
}
