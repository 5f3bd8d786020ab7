// Worked example 3: 6 1/3 - 2 2/3 = 3 2/3, borrowing a whole as 3/3; the pupil only presses a
// key at each of the five pauses.
#include "diagram/erase_step.h"
#include "diagram/picture.h"
#include "screens/examples/title_card.h"
#include "screens/examples/worked_examples.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_example_3() {
    show_title_card("EXAMPLE 3");

    // Six red boxes and one red third beside the top box.
    setcolor(WHITE);
    rectangle(178, 52, 200, 88);
    outline_box_column(75, 144, 52, 65, 6);
    setfillstyle(SOLID_FILL, LIGHTRED);
    floodfill(184, 60, WHITE);
    fill_box_column(80, 60, 65, 6);

    // The problem as set, 6 1/3 over 2 2/3, with no minus bar.
    setcolor(WHITE);
    set_numeral_style();
    print_at(246, 100, "6");
    print_at(246, 205, "2");
    set_label_style();
    print_at(288, 100, "1");
    print_at(288, 135, "3");
    line(288, 124, 301, 124);
    print_at(288, 204, "2");
    print_at(288, 237, "3");
    line(288, 228, 301, 228);
    line(240, 275, 318, 275);

    // Why borrowing is needed; WHITE and label style are still those of the problem.
    print_at(0, 0, "We cannot subtract 2/3 from 1/3. We'll borrow.");
    pause_or_quit();

    // Borrow the top box: ring, connector, the box cut into thirds, = 5 4/3. The sentence goes
    // before the pause, so the pupil looks at the borrowing alone.
    setcolor(LIGHTGREEN);
    draw_borrow_ring(127, 35);
    draw_connector(272, 415, 96);
    setcolor(WHITE);
    line(98, 52, 98, 88);
    line(120, 52, 120, 88);
    set_label_style();
    print_at(415, 100, "4");
    print_at(415, 135, "3");
    line(415, 124, 432, 124);
    set_numeral_style();
    print_at(330, 108, "=");
    print_at(370, 100, "5");
    clear_prompt_strip();
    pause_or_quit();

    // The subtrahend row after borrowing, = 2 2/3, and the next sentence, gone after its pause.
    setcolor(WHITE);
    set_numeral_style();
    print_at(330, 215, "=");
    print_at(370, 200, "2");
    set_label_style();
    print_at(414, 200, "2");
    print_at(414, 234, "3");
    line(414, 225, 430, 225);
    line(363, 275, 447, 275);
    print_at(0, 0, "Now we can subtract 2/3 from 4/3.");
    pause_or_quit();
    clear_prompt_strip();

    // Two thirds go under an empty prompt strip: the lone third, then cell 3 of the borrowed box.
    // The colour turns BLACK only after the first flood, so that step is written out.
    setfillstyle(SOLID_FILL, BLACK);
    floodfill(188, 70, WHITE);
    setcolor(BLACK);
    rectangle(178, 52, 200, 88);
    delay(800);
    erase_cell(132, 68, {{121, 52, 144, 52}, {144, 52, 144, 88}, {144, 88, 121, 88}});
    delay(800);

    // The fraction left, 2/3, then the sentence for the wholes on the strip left empty.
    setcolor(WHITE);
    set_label_style();
    print_at(414, 308, "2");
    print_at(414, 343, "3");
    line(409, 336, 425, 336);
    print_at(0, 0, "Now we'll subtract the whole numbers.");
    pause_or_quit();
    clear_prompt_strip();

    // Two wholes go, bottom box first; the strip clear left the fill BLACK. As with the thirds,
    // the colour is set between the first flood and its outline.
    floodfill(105, 396, WHITE);
    setcolor(BLACK);
    rectangle(75, 377, 144, 413);
    delay(800);
    erase_whole(105, 330, 75, 312, 144, 348);
    delay(800);

    // The answer, 3 2/3, which needs no simplifying.
    setcolor(WHITE);
    set_numeral_style();
    print_at(370, 315, "3");
    pause_or_quit();
}
