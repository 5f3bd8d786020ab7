// Worked example 2: 6 1/6 - 3 5/6 = 2 2/6 = 2 1/3, borrowing a whole as 6/6; the pupil only
// presses a key at each of the six pauses.
#include "diagram/erase_step.h"
#include "diagram/picture.h"
#include "screens/examples/title_card.h"
#include "screens/examples/worked_examples.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_example_2() {
    show_title_card("EXAMPLE 2");

    // Six red boxes and one red sixth beside the top box.
    setcolor(WHITE);
    rectangle(178, 52, 190, 88);
    setfillstyle(SOLID_FILL, LIGHTRED);
    floodfill(182, 60, WHITE);
    outline_box_column(75, 147, 52, 64, 6);
    fill_box_column(80, 60, 64, 6);

    // The problem as set: 6 1/6 minus 3 5/6, still in the WHITE of the outlines.
    set_numeral_style();
    print_at(247, 98, "6");
    set_label_style();
    print_at(290, 98, "1");
    print_at(290, 130, "6");
    line(292, 124, 304, 124);
    set_numeral_style();
    print_at(247, 200, "3");
    set_label_style();
    print_at(290, 200, "5");
    print_at(290, 232, "6");
    line(290, 222, 305, 222);
    line(207, 224, 220, 224);
    line(244, 262, 309, 262);

    // Why borrowing is needed; WHITE and label style are still those of the problem.
    print_at(0, 0, "We can't subtract 5/6 from 1/6.We'll borrow a whole box.");
    pause_or_quit();

    // Borrow the top box: ring, connector, the box cut into sixths, = 5 7/6. The sentence stays
    // up through the pause and goes only after it.
    setcolor(LIGHTGREEN);
    draw_borrow_ring(127, 35);
    draw_connector(272, 430, 96);
    setcolor(WHITE);
    line(87, 52, 87, 88);
    line(99, 52, 99, 88);
    line(111, 52, 111, 88);
    line(123, 52, 123, 88);
    line(135, 52, 135, 88);
    set_label_style();
    print_at(423, 95, "7");
    print_at(423, 130, "6");
    line(422, 123, 435, 123);
    set_numeral_style();
    print_at(328, 103, "=");
    print_at(377, 99, "5");
    pause_or_quit();
    clear_prompt_strip();

    // The subtrahend row after borrowing, = 3 5/6, and the next sentence under it.
    setcolor(WHITE);
    set_numeral_style();
    print_at(328, 205, "=");
    print_at(377, 200, "3");
    set_label_style();
    print_at(418, 197, "5");
    print_at(418, 230, "6");
    line(418, 222, 434, 222);
    line(367, 262, 452, 262);
    print_at(0, 0, "Now we can subtract 5/6 from 7/6.");
    pause_or_quit();

    // Five sixths go: the lone sixth, then cells 6 to 3 of the borrowed box, right to left.
    // The sentence stays up throughout.
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_whole(182, 70, 178, 52, 190, 88);
    delay(800);
    erase_cell(140, 70, {{136, 52, 147, 52}, {147, 52, 147, 88}, {147, 88, 136, 88}});
    delay(800);
    erase_cell(129, 70, {{124, 52, 135, 52}, {135, 52, 135, 88}, {135, 88, 124, 88}});
    delay(800);
    erase_cell(117, 70, {{112, 52, 123, 52}, {123, 52, 123, 88}, {123, 88, 112, 88}});
    delay(800);
    erase_cell(104, 70, {{100, 52, 111, 52}, {111, 52, 111, 88}, {111, 88, 100, 88}});
    delay(800);

    // The fraction left, 2/6, then the sentence for the wholes.
    setcolor(WHITE);
    set_label_style();
    print_at(420, 305, "2");
    print_at(420, 337, "6");
    line(419, 330, 432, 330);
    clear_prompt_strip();
    setcolor(WHITE);
    print_at(0, 0, "Now we'll subtract the whole numbers.");
    pause_or_quit();

    // Three wholes go, bottom box first. The pause left the colour BLACK, so the outlines vanish.
    setfillstyle(SOLID_FILL, BLACK);
    erase_whole(105, 396, 75, 372, 147, 408);
    delay(800);
    erase_whole(105, 331, 75, 308, 147, 344);
    delay(800);
    erase_whole(105, 262, 75, 244, 147, 280);
    delay(800);

    // The whole left, 2, and the sentence for simplifying.
    setcolor(WHITE);
    set_numeral_style();
    print_at(377, 310, "2");
    clear_prompt_strip();
    setcolor(WHITE);
    set_label_style();
    print_at(0, 0, "Now we'll simplify. Divide 2/6 by 2/2.");
    pause_or_quit();

    // The simplified answer, = 2 1/3; the label style of the sentence is still in force.
    setcolor(WHITE);
    print_at(530, 308, "1");
    print_at(530, 342, "3");
    line(529, 334, 542, 334);
    set_numeral_style();
    print_at(447, 315, "=");
    print_at(486, 310, "2");
    pause_or_quit();
}
