// Question 1: 6 2/5 - 2 3/5, borrowed as 5 7/5. The pupil types the numerator after
// borrowing, the difference of the fifths and the difference of the wholes: 3 4/5.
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
    // Six boxes, the top one cut into fifths, and two fifths beside it.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(75, 145, 52, 64, 6);
    rectangle(178, 52, 192, 88);
    rectangle(192, 52, 206, 88);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(80, 62, 64, 6);
    for (int x : {89, 103, 117, 131}) line(x, 52, x, 88);
    floodfill(183, 62, WHITE);
    floodfill(200, 62, WHITE);

    // 6 2/5 = 5 ?/5 above 2 3/5 = 2 3/5, in WHITE from the picture.
    set_numeral_style();
    print_at(250, 100, "6");
    print_at(330, 108, "=");
    print_at(376, 100, "5");
    print_at(250, 204, "2");
    print_at(330, 211, "=");
    print_at(374, 204, "2");
    set_label_style();
    print_at(292, 98, "2");
    print_at(292, 130, "5");
    line(290, 125, 305, 125);
    print_at(418, 130, "5");
    line(416, 125, 432, 125);
    print_at(292, 202, "3");
    print_at(292, 237, "5");
    line(290, 230, 305, 230);
    print_at(418, 202, "3");
    print_at(418, 234, "5");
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
    if (!ask_numerator(418, "7")) return false;

    // O.K., then the three fifths taken away: both fraction cells, then the right-hand fifth
    // of the borrowed box.
    clear_prompt_strip();
    flash_ok();
    setfillstyle(SOLID_FILL, BLACK);
    floodfill(200, 68, WHITE);
    setcolor(BLACK);
    draw_edges({{192, 52, 206, 52}, {206, 52, 206, 88}, {206, 88, 192, 88}});
    delay(800);
    erase_whole(184, 68, 178, 52, 192, 88);
    delay(800);
    erase_cell(137, 68, {{132, 52, 145, 52}, {145, 52, 145, 88}, {145, 88, 132, 88}});

    // Stage 2: 7/5 - 3/5; the result fraction, then the two wholes taken away, bottom up.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("What is 7/5 - 3/5?", 40, answer_2, "4/5")) return false;
    print_at(418, 308, "4");
    print_at(418, 338, "5");
    line(418, 332, 433, 332);
    delay(800);
    clear_prompt_strip();
    setcolor(BLACK);
    erase_whole(106, 391, 75, 372, 145, 408);
    delay(800);
    erase_whole(106, 330, 75, 308, 145, 344);
    delay(800);

    // Stage 3: 5 - 2, the result whole beside the fraction.
    setcolor(WHITE);
    if (!ask_stage("What is 5 - 2?", 40, answer_3, "3")) return false;
    set_numeral_style();
    print_at(373, 307, "3");
    return true;
}

}  // namespace

void ask_question_1() {
    draw_question();
    end_question(answered_every_stage());
}
