// Question 2: 5 3/8 - 3 5/8, borrowed as 4 11/8. The pupil types the numerator, the
// difference of the eighths, the difference of the wholes, then simplifies 1 6/8 to 1 3/4.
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
    // Five boxes, the top one cut into eighths in two rows, and three eighths beside it.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(75, 147, 52, 64, 5);
    rectangle(178, 52, 195, 70);
    rectangle(195, 52, 213, 70);
    rectangle(213, 52, 231, 70);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(80, 62, 64, 5);
    // Drawn over the filled box, so all eight cells stay LIGHTRED.
    for (int x : {75, 93, 111, 129}) line(x, 52, x, 88);
    line(75, 70, 147, 70);
    floodfill(183, 62, WHITE);
    floodfill(200, 62, WHITE);
    floodfill(221, 62, WHITE);

    // 5 3/8 = 4 ?/8 above 3 5/8 = 3 5/8, in WHITE from the picture.
    set_numeral_style();
    print_at(250, 100, "5");
    print_at(330, 108, "=");
    print_at(376, 100, "4");
    print_at(250, 204, "3");
    print_at(330, 211, "=");
    print_at(374, 204, "3");
    set_label_style();
    print_at(292, 98, "3");
    print_at(292, 130, "8");
    line(290, 125, 305, 125);
    print_at(418, 130, "8");
    line(416, 125, 432, 125);
    print_at(292, 202, "5");
    print_at(292, 237, "8");
    line(290, 230, 305, 230);
    print_at(418, 202, "5");
    print_at(418, 234, "8");
    line(416, 230, 432, 230);

    // The borrowing in LIGHTGREEN: the "?", the ring, its connector and the result bars.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: the numerator after borrowing, shown where the "?" was, whatever was typed.
    if (!ask_numerator(415, "11")) return false;

    // O.K., then the five eighths taken away: the three fraction cells right to left, then
    // the right-hand column of the borrowed box, top before bottom.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(221, 60, {{214, 52, 231, 52}, {231, 52, 231, 70}, {231, 70, 214, 70}});
    delay(800);
    erase_cell(204, 60, {{196, 52, 213, 52}, {213, 52, 213, 70}, {213, 70, 196, 70}});
    delay(800);
    erase_whole(187, 60, 178, 52, 195, 70);
    delay(800);
    erase_cell(136, 60, {{130, 52, 147, 52}, {147, 52, 147, 69}});
    delay(800);
    erase_cell(136, 77, {{130, 70, 147, 70}, {147, 70, 147, 88}, {147, 88, 130, 88}});
    delay(800);

    // Stage 2: 11/8 - 5/8; the result fraction, its echo kept through the wait, then the three
    // wholes of the subtrahend taken away, bottom up.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 11/8 - 5/8?", 40, answer_2, "6/8")) return false;
    print_at(418, 308, "6");
    print_at(418, 338, "8");
    line(418, 332, 433, 332);
    delay(800);
    clear_prompt_strip();
    // The clear left the fill BLACK.
    setcolor(BLACK);
    erase_whole(110, 325, 75, 308, 147, 344);
    delay(800);
    erase_whole(110, 265, 75, 244, 147, 280);
    delay(800);
    erase_whole(110, 200, 75, 180, 147, 216);

    // Stage 3: 4 - 3, the result whole beside the fraction.
    setcolor(WHITE);
    if (!ask_stage("What is 4 - 3?", 40, answer_3, "1")) return false;
    set_numeral_style();
    print_at(375, 308, "1");
    delay(800);
    clear_prompt_strip();

    // Stage 4: 1 6/8 simplified, written "= 1 3/4" beside the result.
    set_label_style();
    setcolor(WHITE);
    if (!ask_stage("Simplify your MIXED NUMBER ANSWER.", 60, answer_4, "1 3/4")) return false;
    set_label_style();
    print_at(512, 308, "3");
    print_at(512, 338, "4");
    set_numeral_style();
    print_at(450, 315, "=");
    print_at(490, 308, "1");
    line(512, 332, 522, 332);
    return true;
}

}  // namespace

void ask_question_2() {
    draw_question();
    end_question(answered_every_stage());
}
