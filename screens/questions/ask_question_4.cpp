// Question 4: 4 5/8 - 1 7/8, regrouped as 3 13/8. The pupil types the numerator, the
// difference of the eighths, the difference of the wholes and the simplified 2 3/4.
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
    // Four boxes and five eighths: three cells above, two below.
    clearviewport();
    setcolor(WHITE);
    outline_box_column(75, 144, 52, 50, 4);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(85, 74, 50, 4);
    rectangle(185, 52, 237, 70);
    rectangle(185, 70, 220, 88);
    line(202, 52, 202, 88);
    line(220, 52, 220, 88);
    floodfill(194, 62, WHITE);
    floodfill(212, 62, WHITE);
    floodfill(227, 62, WHITE);
    floodfill(210, 78, WHITE);
    floodfill(194, 81, WHITE);

    // The sum at the left: 4 5/8 over 1 7/8, with the left part of the result bar.
    set_numeral_style();
    print_at(248, 95, "4");
    set_label_style();
    print_at(300, 90, "5");
    print_at(300, 130, "8");
    line(300, 118, 314, 118);
    set_numeral_style();
    print_at(248, 200, "1");
    set_label_style();
    print_at(300, 197, "7");
    print_at(300, 230, "8");
    line(300, 223, 314, 223);
    line(245, 272, 319, 272);

    // The top box cut into eighths over its fill, so all eight cells stay red.
    setcolor(WHITE);
    line(93, 52, 93, 88);
    line(111, 52, 111, 88);
    line(129, 52, 129, 88);
    line(75, 68, 144, 68);
    set_numeral_style();
    print_at(330, 95, "=");

    // The ring gathers the borrowed box and the eighths; the connector points at the "?".
    setcolor(LIGHTGREEN);
    draw_borrow_ring(120, 30);
    draw_connector(255, 430, 90);

    // The regrouped minuend 3 ?/8 at the top right.
    setcolor(WHITE);
    set_numeral_style();
    print_at(330, 197, "=");
    print_at(373, 95, "3");
    set_label_style();
    print_at(418, 100, "?");
    print_at(418, 134, "8");
    line(418, 126, 438, 126);
}

// The stages in turn, up to the first wrong answer; the picture keeps what was drawn by then.
bool answered_every_stage() {
    // Stage 1: whatever the pupil typed replaces the "?" before it is judged.
    const bool numerator_right = ask_stage("What is the numerator?", 40, answer_1, "13");
    clear_answer_slot();
    setcolor(WHITE);
    print_at(414, 90, "%s", answer_1);
    if (!numerator_right) return false;

    // O.K., with the prompt and its echo still showing; then 1 7/8 copied to the right.
    flash_ok();
    setcolor(WHITE);
    set_numeral_style();
    print_at(373, 200, "1");
    set_label_style();
    print_at(426, 197, "7");
    print_at(424, 230, "8");
    line(424, 223, 440, 223);
    line(370, 272, 445, 272);

    // Stage 2: the question stays up while seven eighths are taken away, then it is read.
    clear_prompt_strip();
    setcolor(WHITE);
    print_at(0, 0, "What is 13/8 - 7/8?");
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(228, 62, {{221, 52, 237, 52}, {237, 52, 237, 70}, {237, 70, 221, 70}});
    delay(800);
    erase_cell(210, 62, {{203, 52, 220, 52}, {220, 52, 220, 69}});
    delay(800);
    erase_cell(210, 77, {{203, 70, 220, 70}, {220, 70, 220, 88}, {220, 88, 203, 88}});
    delay(800);
    erase_cell(193, 62, {{185, 69, 185, 52}, {185, 52, 202, 52}, {202, 52, 202, 69}});
    delay(800);
    erase_whole(193, 77, 185, 70, 202, 88);
    delay(800);
    erase_cell(136, 60, {{130, 52, 144, 52}, {144, 52, 144, 67}});
    delay(800);
    erase_cell(136, 77, {{130, 68, 144, 68}, {144, 68, 144, 88}, {144, 88, 130, 88}});
    delay(800);
    read_answer(40, answer_2);
    if (!judge_answer(answer_2, "6/8")) return false;

    // 6/8 under the result bar; the subtrahend's whole box goes, with no wait after it.
    setcolor(WHITE);
    set_label_style();
    print_at(425, 293, "6");
    print_at(425, 330, "8");
    line(422, 322, 438, 322);
    clear_prompt_strip();
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_whole(107, 216, 75, 202, 144, 238);

    // Stage 3: the pupil's own line becomes the whole of the result.
    setcolor(WHITE);
    if (!ask_stage("Subtract: 3 - 1 = ?", 40, answer_3, "2")) return false;
    setcolor(WHITE);
    set_numeral_style();
    print_at(377, 295, "%s", answer_3);
    clear_prompt_strip();

    // Stage 4: 2 6/8 simplified.
    setcolor(WHITE);
    set_label_style();
    if (!ask_stage("Simplify your MIXED NUMBER.", 40, answer_4, "2 3/4")) return false;

    // = 2 3/4 beside the result; the colour is still WHITE from the last prompt.
    set_numeral_style();
    print_at(450, 300, "=");
    print_at(488, 295, "2");
    set_label_style();
    print_at(532, 295, "3");
    print_at(532, 327, "4");
    line(530, 323, 545, 323);
    return true;
}

}  // namespace

void ask_question_4() {
    draw_question();
    end_question(answered_every_stage());
}
