// Question 6: 5 3/8 - 2 7/8 in eighths. The pupil types the borrowed numerator 11, then 4/8,
// then 4 - 2, and last the answer as the mixed number 2 1/2.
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
    // Five red boxes and three eighths beside the top one, two above and one below.
    clearviewport();
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, LIGHTRED);
    outline_box_column(76, 144, 51, 64, 5);
    rectangle(179, 51, 213, 69);
    rectangle(179, 69, 196, 87);
    line(196, 51, 196, 87);
    // The second and the fifth flood land in cells already red and change nothing.
    floodfill(184, 60, WHITE);
    floodfill(195, 60, WHITE);
    floodfill(206, 60, WHITE);
    floodfill(184, 76, WHITE);
    floodfill(195, 76, WHITE);
    fill_box_column(80, 62, 64, 5);
    // The top box divided into eighths: four columns in two rows.
    line(76, 51, 76, 87);
    line(93, 51, 93, 87);
    line(110, 51, 110, 87);
    line(127, 51, 127, 87);
    line(76, 69, 144, 69);

    // 5 3/8 = 4 ?/8 over 2 7/8 = 2 7/8, and the WHITE result bars.
    setcolor(WHITE);
    set_numeral_style();
    print_at(250, 100, "5");
    print_at(330, 108, "=");
    print_at(376, 100, "4");
    print_at(250, 204, "2");
    print_at(330, 211, "=");
    print_at(374, 204, "2");
    set_label_style();
    print_at(292, 98, "3");
    print_at(292, 130, "8");
    line(290, 125, 305, 125);
    print_at(418, 130, "8");
    line(416, 125, 432, 125);
    print_at(292, 202, "7");
    print_at(292, 237, "8");
    line(290, 230, 305, 230);
    print_at(418, 202, "7");
    print_at(418, 234, "8");
    line(416, 230, 432, 230);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);

    // The "?" of the regrouped numerator, ringed with the borrowed box and the eighths.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: 11, shown where the "?" was, right or wrong, a little left so that both
    // digits fit the slot; label style is still in force from the sum.
    if (!ask_numerator(413, "11")) return false;

    // O.K., then seven eighths go: the three beside the box, then the right half of the box.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(204, 60, {{197, 51, 213, 51}, {213, 51, 213, 69}, {213, 69, 197, 69}});
    delay(800);
    erase_cell(187, 60, {{179, 68, 179, 51}, {179, 51, 196, 51}, {196, 51, 196, 68}});
    delay(800);
    erase_whole(186, 75, 179, 69, 196, 87);
    delay(800);
    erase_cell(134, 62, {{128, 51, 144, 51}, {144, 51, 144, 68}});
    delay(800);
    erase_cell(134, 76, {{128, 69, 144, 69}, {144, 69, 144, 87}, {144, 87, 128, 87}});
    delay(800);
    erase_cell(118, 62, {{111, 51, 127, 51}, {127, 51, 127, 68}});
    delay(800);
    erase_cell(118, 77, {{111, 69, 127, 69}, {127, 69, 127, 87}, {127, 87, 111, 87}});
    delay(800);
    clear_prompt_strip();

    // Stage 2: 4/8 under the bar; the echo goes with it, then the two bottom boxes.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 11/8 - 7/8?", 40, answer_2, "4/8")) return false;
    print_at(415, 308, "4");
    print_at(415, 338, "8");
    line(418, 332, 433, 332);
    clear_prompt_strip();
    delay(800);
    setcolor(BLACK);
    erase_whole(105, 330, 76, 307, 144, 343);
    delay(800);
    erase_whole(109, 263, 76, 243, 144, 279);
    delay(800);
    clear_prompt_strip();

    // Stage 3: the whole 2 under the bar.
    setcolor(WHITE);
    if (!ask_stage("What is 4 - 2?", 55, answer_3, "2")) return false;
    set_numeral_style();
    print_at(373, 307, "2");
    clear_prompt_strip();

    // Stage 4: = 2 1/2 beside the result.
    return ask_mixed_number("2 1/2", "2", "1", "2");
}

}  // namespace

void ask_question_6() {
    draw_question();
    end_question(answered_every_stage());
}
