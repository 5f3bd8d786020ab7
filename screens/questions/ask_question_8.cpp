// Question 8: 4 2/7 - 1 3/7 in sevenths. The pupil types the borrowed numerator 9, then 6/7,
// then 3 - 1; the answer 2 6/7 needs no simplifying, so there is no fourth stage.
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
    // Four red boxes, the top one divided into sevenths, and two sevenths beside it.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(76, 139, 51, 64, 4);
    rectangle(179, 51, 197, 87);
    line(188, 51, 188, 87);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(80, 62, 64, 4);
    line(76, 51, 76, 87);
    line(85, 51, 85, 87);
    line(94, 51, 94, 87);
    line(103, 51, 103, 87);
    line(112, 51, 112, 87);
    line(121, 51, 121, 87);
    line(130, 51, 130, 87);
    floodfill(192, 68, WHITE);
    floodfill(183, 68, WHITE);

    // 4 2/7 = 3 ?/7 over 1 3/7 = 1 3/7, in the WHITE of the outlines.
    set_numeral_style();
    print_at(250, 100, "4");
    print_at(330, 108, "=");
    print_at(376, 100, "3");
    print_at(250, 204, "1");
    print_at(330, 211, "=");
    print_at(374, 204, "1");
    set_label_style();
    print_at(292, 98, "2");
    print_at(292, 130, "7");
    line(290, 125, 305, 125);
    print_at(418, 130, "7");
    line(416, 125, 432, 125);
    print_at(292, 202, "3");
    print_at(292, 237, "7");
    line(290, 230, 305, 230);
    print_at(418, 202, "3");
    print_at(418, 234, "7");
    line(416, 230, 432, 230);

    // The "?" of the regrouped numerator, ringed with the borrowed box and the sevenths, and
    // the result bars in the same green.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: 9.
    if (!ask_numerator(418, "9")) return false;

    // O.K., then three sevenths go: the two beside the box, then the box's last, with no
    // wait after it before the next prompt.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(192, 68, {{189, 51, 197, 51}, {197, 51, 197, 87}, {197, 87, 189, 87}});
    delay(800);
    erase_whole(183, 68, 179, 51, 188, 87);
    delay(800);
    erase_cell(133, 68, {{131, 51, 139, 51}, {139, 51, 139, 87}, {139, 87, 131, 87}});

    // Stage 2: 6/7 under the bar; its echo stays through the wait, then the bottom box.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 9/7 - 3/7?", 40, answer_2, "6/7")) return false;
    print_at(418, 308, "6");
    print_at(418, 338, "7");
    line(418, 332, 433, 332);
    delay(800);
    clear_prompt_strip();
    setcolor(BLACK);
    erase_whole(106, 260, 76, 243, 139, 279);
    delay(800);

    // Stage 3: the whole 2 under the bar, and the question is done.
    setcolor(WHITE);
    if (!ask_stage("What is 3 - 1?", 40, answer_3, "2")) return false;
    set_numeral_style();
    print_at(373, 307, "2");
    return true;
}

}  // namespace

void ask_question_8() {
    draw_question();
    end_question(answered_every_stage());
}
