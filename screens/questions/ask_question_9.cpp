// Question 9: 6 3/10 - 3 7/10. The pupil gives the numerator after borrowing (13), the tenths
// left (6/10), the wholes left (2) and the answer as a simplified mixed number (2 3/5).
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
    // Six red boxes, the top one cut into tenths in two rows, and three red tenths beside it.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(75, 145, 51, 64, 6);
    rectangle(177, 51, 206, 69);
    rectangle(177, 69, 192, 87);
    line(192, 51, 192, 69);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(80, 62, 64, 6);
    // The top box is filled whole before it is cut, so every tenth of it stays red; the first
    // cut lies on its left edge.
    for (int x : {75, 89, 103, 117, 131}) line(x, 51, x, 87);
    line(75, 69, 145, 69);
    floodfill(199, 60, WHITE);
    floodfill(184, 60, WHITE);
    floodfill(184, 77, WHITE);

    // 6 3/10 = 5 13/10 over 3 7/10 = 3 7/10, with the result bars; still WHITE from the picture.
    set_numeral_style();
    print_at(250, 100, "6");
    print_at(330, 108, "=");
    print_at(376, 100, "5");
    print_at(250, 204, "3");
    print_at(330, 211, "=");
    print_at(374, 204, "3");
    // The "10"s under the 3 and in the right-hand subtrahend stand left of the single digits.
    set_label_style();
    print_at(292, 98, "3");
    print_at(288, 130, "10");
    line(290, 125, 305, 125);
    print_at(418, 130, "10");
    line(416, 125, 432, 125);
    print_at(292, 202, "7");
    print_at(292, 237, "10");
    line(290, 230, 305, 230);
    print_at(418, 202, "7");
    print_at(414, 234, "10");
    line(416, 230, 432, 230);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);

    // The ring round the borrowed whole and the loose tenths, pointing at the missing numerator.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: the numerator after borrowing, typed where the "?" was; label style is still
    // in force from the sum.
    if (!ask_numerator(418, "13")) return false;

    // O.K.; seven tenths go: the loose ones right to left, then columns 5 and 4 of the
    // borrowed box, top before bottom.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(199, 60, {{193, 51, 206, 51}, {206, 51, 206, 69}, {206, 69, 193, 69}});
    delay(800);
    // Its edges stop short of y = 69, which still closes the bottom tenth.
    erase_cell(184, 60, {{177, 68, 177, 51}, {177, 51, 192, 51}, {192, 51, 192, 68}});
    delay(800);
    erase_whole(184, 77, 177, 69, 192, 87);
    delay(800);
    erase_cell(137, 60, {{131, 51, 145, 51}, {145, 51, 145, 68}});
    delay(800);
    erase_cell(137, 77, {{132, 69, 145, 69}, {145, 69, 145, 87}, {145, 87, 132, 87}});
    delay(800);
    erase_cell(124, 60, {{118, 51, 131, 51}, {131, 51, 131, 68}});
    delay(800);
    // x = 117 stays: it closes the six tenths that are left.
    erase_cell(124, 77, {{118, 69, 131, 69}, {131, 69, 131, 87}, {131, 87, 118, 87}});
    delay(800);

    // Stage 2: the tenths left, then three wholes go from the bottom up.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 13/10 - 7/10?", 40, answer_2, "6/10")) return false;
    print_at(418, 308, "6");
    print_at(414, 338, "10");
    line(418, 332, 433, 332);
    delay(800);
    clear_prompt_strip();
    setcolor(BLACK);
    erase_whole(105, 395, 75, 371, 145, 407);
    delay(800);
    erase_whole(105, 330, 75, 307, 145, 343);
    delay(800);
    erase_whole(105, 260, 75, 243, 145, 279);
    delay(800);

    // Stage 3: the wholes left.
    setcolor(WHITE);
    if (!ask_stage("What is 5 - 3?", 40, answer_3, "2")) return false;
    set_numeral_style();
    print_at(373, 307, "2");
    clear_prompt_strip();

    // Stage 4: the answer in its simplest form, "= 2 3/5" beside the result.
    return ask_mixed_number("2 3/5", "2", "3", "5");
}

}  // namespace

void ask_question_9() {
    draw_question();
    end_question(answered_every_stage());
}
