// Question 3: 6 5/12 - 3 7/12, borrowed as 5 17/12. The pupil types the numerator, the
// difference of the twelfths, the difference of the wholes, then simplifies 2 10/12 to 2 5/6.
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
    // Six boxes, the top one cut into twelfths in two rows, and five twelfths beside it, three
    // above and two below.
    clearviewport();
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, LIGHTRED);
    outline_box_column(76, 143, 51, 64, 6);
    rectangle(179, 51, 212, 69);
    rectangle(179, 69, 201, 87);
    line(190, 51, 190, 87);
    line(201, 51, 201, 69);
    floodfill(184, 60, WHITE);
    floodfill(195, 60, WHITE);
    floodfill(206, 60, WHITE);
    floodfill(184, 76, WHITE);
    floodfill(195, 76, WHITE);
    fill_box_column(80, 62, 64, 6);
    // Drawn over the filled box, so all twelve cells stay LIGHTRED.
    for (int x : {76, 87, 98, 109, 120, 131}) line(x, 52, x, 87);
    line(76, 69, 143, 69);

    // 6 5/12 = 5 ?/12 above 3 7/12 = 3 7/12; most two-digit
    // denominators stand a little left so that they line up under the single digits.
    setcolor(WHITE);
    set_numeral_style();
    print_at(250, 100, "6");
    print_at(330, 108, "=");
    print_at(376, 100, "5");
    print_at(250, 204, "3");
    print_at(330, 211, "=");
    print_at(374, 204, "3");
    set_label_style();
    print_at(292, 98, "5");
    print_at(289, 130, "12");
    line(290, 125, 305, 125);
    print_at(418, 130, "12");
    line(416, 125, 432, 125);
    print_at(292, 202, "7");
    print_at(289, 237, "12");
    line(290, 230, 305, 230);
    print_at(418, 202, "7");
    print_at(415, 234, "12");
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
    // Stage 1: the numerator after borrowing, a little left so that two digits fit the slot,
    // shown whatever was typed.
    if (!ask_numerator(413, "17")) return false;

    // O.K., then the seven twelfths taken away: the five fraction cells, right column first
    // and top before bottom, then the right-hand column of the borrowed box.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(208, 60, {{202, 51, 212, 51}, {212, 51, 212, 69}, {212, 69, 202, 69}});
    delay(800);
    erase_cell(196, 60, {{191, 51, 201, 51}, {201, 51, 201, 69}});
    delay(800);
    erase_cell(195, 77, {{191, 69, 201, 69}, {201, 69, 201, 87}, {201, 87, 191, 87}});
    delay(800);
    erase_cell(185, 60, {{179, 68, 179, 51}, {179, 51, 190, 51}, {190, 51, 190, 68}});
    delay(800);
    erase_whole(185, 77, 179, 69, 190, 87);
    delay(800);
    erase_cell(136, 60, {{132, 51, 143, 51}, {143, 51, 143, 68}});
    delay(800);
    erase_cell(136, 76, {{132, 69, 143, 69}, {143, 69, 143, 87}, {143, 87, 132, 87}});
    delay(800);
    clear_prompt_strip();

    // Stage 2: 17/12 - 7/12; the result fraction, its echo gone at once, then the three wholes
    // of the subtrahend taken away, bottom up.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 17/12 - 7/12?", 40, answer_2, "10/12")) return false;
    print_at(415, 308, "10");
    print_at(415, 338, "12");
    line(418, 332, 433, 332);
    clear_prompt_strip();
    delay(800);
    setcolor(BLACK);
    erase_whole(107, 386, 76, 371, 143, 407);
    delay(800);
    erase_whole(107, 325, 76, 307, 143, 343);
    delay(800);
    erase_whole(107, 260, 76, 243, 143, 279);
    clear_prompt_strip();

    // Stage 3: 5 - 3, the result whole beside the fraction.
    setcolor(WHITE);
    if (!ask_stage("What is 5 - 3?", 55, answer_3, "2")) return false;
    set_numeral_style();
    print_at(373, 307, "2");
    clear_prompt_strip();

    // Stage 4: 2 10/12 simplified, written "= 2 5/6" beside the result.
    return ask_mixed_number("2 5/6", "2", "5", "6");
}

}  // namespace

void ask_question_3() {
    draw_question();
    end_question(answered_every_stage());
}
