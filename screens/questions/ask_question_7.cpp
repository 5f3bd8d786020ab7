// Question 7: 5 1/6 - 2 5/6 in sixths. The pupil types the borrowed numerator 7, then 2/6,
// then 4 - 2, and last the answer as the mixed number 2 1/3.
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
    // Five red boxes, the top one divided into sixths, and one sixth beside it.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(76, 142, 51, 64, 5);
    rectangle(179, 51, 190, 87);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(80, 62, 64, 5);
    line(76, 51, 76, 87);
    line(87, 51, 87, 87);
    line(98, 51, 98, 87);
    line(109, 51, 109, 87);
    line(120, 51, 120, 87);
    line(131, 51, 131, 87);
    floodfill(185, 69, WHITE);

    // 5 1/6 = 4 ?/6 over 2 5/6 = 2 5/6, and the result bars, in the WHITE of the outlines.
    set_numeral_style();
    print_at(250, 100, "5");
    print_at(330, 108, "=");
    print_at(376, 100, "4");
    print_at(250, 204, "2");
    print_at(330, 211, "=");
    print_at(374, 204, "2");
    set_label_style();
    print_at(292, 98, "1");
    print_at(292, 130, "6");
    line(290, 125, 305, 125);
    print_at(418, 130, "6");
    line(416, 125, 432, 125);
    print_at(292, 202, "5");
    print_at(292, 237, "6");
    line(290, 230, 305, 230);
    print_at(418, 202, "5");
    print_at(418, 234, "6");
    line(416, 230, 432, 230);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);

    // The "?" of the regrouped numerator, ringed with the borrowed box and the sixth.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: 7.
    if (!ask_numerator(418, "7")) return false;

    // O.K., then five sixths go: the one beside the box, then four of the box from the right.
    // The box's right-hand sixth also blackens both ends of the line it shares with its neighbour;
    // the neighbour's flood cannot leak through a corner, and its own erasing takes the line.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_whole(185, 69, 179, 51, 190, 87);
    delay(800);
    erase_cell(136, 70, {{131, 51, 142, 51}, {142, 51, 142, 87}, {142, 87, 131, 87}});
    delay(800);
    erase_cell(125, 70, {{121, 51, 131, 51}, {131, 51, 131, 87}, {131, 87, 121, 87}});
    delay(800);
    erase_cell(114, 70, {{110, 51, 120, 51}, {120, 51, 120, 87}, {120, 87, 110, 87}});
    delay(800);
    erase_cell(103, 70, {{99, 51, 109, 51}, {109, 51, 109, 87}, {109, 87, 99, 87}});
    delay(800);

    // Stage 2: 2/6 under the bar; its echo stays through the wait, then the two bottom boxes.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 7/6 - 5/6?", 40, answer_2, "2/6")) return false;
    print_at(418, 308, "2");
    print_at(418, 338, "6");
    line(418, 332, 433, 332);
    delay(800);
    clear_prompt_strip();
    setcolor(BLACK);
    erase_whole(105, 328, 76, 307, 142, 343);
    delay(800);
    erase_whole(105, 260, 76, 243, 142, 279);
    delay(800);

    // Stage 3: the whole 2 under the bar.
    setcolor(WHITE);
    if (!ask_stage("What is 4 - 2?", 40, answer_3, "2")) return false;
    set_numeral_style();
    print_at(373, 307, "2");
    clear_prompt_strip();

    // Stage 4: = 2 1/3 beside the result.
    return ask_mixed_number("2 1/3", "2", "1", "3");
}

}  // namespace

void ask_question_7() {
    draw_question();
    end_question(answered_every_stage());
}
