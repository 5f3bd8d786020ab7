// Question 10: 6 1/4 - 2 3/4. The pupil gives the numerator after borrowing (5), the quarters
// left (2/4), the wholes left (3) and the answer as a simplified mixed number (3 1/2).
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
    // Six red boxes, the top one cut into quarters, and one red quarter beside it.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(75, 147, 51, 64, 6);
    rectangle(178, 51, 195, 87);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(80, 62, 64, 6);
    // The top box is filled whole before it is cut, so every quarter of it stays red; the
    // first cut lies on its left edge.
    for (int x : {75, 93, 111, 129}) line(x, 51, x, 87);
    floodfill(186, 68, WHITE);

    // 6 1/4 = 5 5/4 over 2 3/4 = 2 3/4, with the result bars; still WHITE from the picture.
    set_numeral_style();
    print_at(250, 100, "6");
    print_at(330, 108, "=");
    print_at(376, 100, "5");
    print_at(250, 204, "2");
    print_at(330, 211, "=");
    print_at(374, 204, "2");
    set_label_style();
    print_at(292, 98, "1");
    print_at(292, 130, "4");
    line(290, 125, 305, 125);
    print_at(418, 130, "4");
    line(416, 125, 432, 125);
    print_at(292, 202, "3");
    print_at(292, 237, "4");
    line(290, 230, 305, 230);
    print_at(418, 202, "3");
    print_at(418, 234, "4");
    line(416, 230, 432, 230);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);

    // The ring round the borrowed whole and the loose quarter, pointing at the missing numerator.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: the numerator after borrowing, typed where the "?" was; label style is still
    // in force from the sum.
    if (!ask_numerator(418, "5")) return false;

    // O.K.; three quarters go: the loose one, then quarters 4 and 3 of the borrowed box.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_whole(186, 68, 178, 51, 195, 87);
    delay(800);
    erase_cell(137, 66, {{130, 51, 147, 51}, {147, 51, 147, 87}, {147, 87, 130, 87}});
    delay(800);
    // x = 111 stays: it closes the two quarters that are left.
    erase_cell(120, 66, {{112, 51, 129, 51}, {129, 51, 129, 87}, {129, 87, 112, 87}});
    delay(800);

    // Stage 2: the quarters left, then two wholes go from the bottom up.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 5/4 - 3/4?", 40, answer_2, "2/4")) return false;
    print_at(418, 308, "2");
    print_at(418, 338, "4");
    line(418, 332, 433, 332);
    delay(800);
    clear_prompt_strip();
    setcolor(BLACK);
    erase_whole(110, 395, 75, 371, 147, 407);
    delay(800);
    erase_whole(110, 330, 75, 307, 147, 343);
    delay(800);

    // Stage 3: the wholes left.
    setcolor(WHITE);
    if (!ask_stage("What is 5 - 2?", 40, answer_3, "3")) return false;
    set_numeral_style();
    print_at(373, 307, "3");
    clear_prompt_strip();

    // Stage 4: the answer in its simplest form, "= 3 1/2" beside the result.
    return ask_mixed_number("3 1/2", "3", "1", "2");
}

}  // namespace

void ask_question_10() {
    draw_question();
    end_question(answered_every_stage());
}
