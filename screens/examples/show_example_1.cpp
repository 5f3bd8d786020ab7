// Worked example 1: 4 3/8 - 1 7/8 = 2 4/8 = 2 1/2, animated while the pupil watches; the pupil
// only presses a key at each of the five pauses.
#include "diagram/erase_step.h"
#include "diagram/picture.h"
#include "screens/examples/title_card.h"
#include "screens/examples/worked_examples.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_example_1() {
    show_title_card("EXAMPLE 1");

    // Four whole boxes and three eighths: the 4 3/8 as things.
    setcolor(WHITE);
    outline_box_column(75, 144, 52, 50, 4);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(85, 74, 50, 4);
    rectangle(185, 52, 220, 70);
    rectangle(185, 70, 202, 88);
    line(202, 52, 202, 70);
    floodfill(194, 62, WHITE);
    floodfill(212, 62, WHITE);
    floodfill(194, 81, WHITE);

    // The problem as set, in WHITE still: 4 3/8 over 1 7/8, with no minus bar.
    set_numeral_style();
    print_at(248, 95, "4");
    set_label_style();
    print_at(300, 90, "3");
    print_at(300, 130, "8");
    line(300, 118, 314, 118);
    set_numeral_style();
    print_at(248, 200, "1");
    set_label_style();
    print_at(300, 197, "7");
    print_at(300, 230, "8");
    line(300, 223, 314, 223);
    line(245, 272, 319, 272);
    pause_or_quit();

    // The first sentence, on the strip that is still empty; the pause left label style.
    setcolor(WHITE);
    print_at(0, 0, "We'll borrow ONE square, and think of it as 8/8");
    delay(1500);

    // The top box cut into eighths, over its fill so that every eighth stays red.
    setcolor(WHITE);
    line(93, 52, 93, 88);
    line(111, 52, 111, 88);
    line(129, 52, 129, 88);
    line(75, 68, 144, 68);

    // Borrowing: "=", the ring round the top box and the three eighths, the connector, 11/8.
    set_numeral_style();
    print_at(330, 95, "=");
    setcolor(LIGHTGREEN);
    draw_borrow_ring(113, 25);
    draw_connector(255, 430, 90);
    setcolor(WHITE);
    set_label_style();
    print_at(416, 90, "11");
    print_at(424, 130, "8");
    line(418, 118, 443, 118);
    delay(1000);

    // The three boxes left whole, gathered by pointer lines into the regrouped whole 3.
    setcolor(LIGHTCYAN);
    line(150, 103, 220, 173);
    line(220, 173, 153, 241);
    line(220, 173, 382, 140);
    set_numeral_style();
    setcolor(WHITE);
    print_at(330, 197, "=");
    print_at(373, 95, "3");
    delay(1000);
    print_at(373, 200, "1");
    set_label_style();
    print_at(426, 197, "7");
    print_at(424, 230, "8");
    line(424, 223, 440, 223);
    line(370, 272, 445, 272);

    // Second sentence; label style is still the one set for 7/8.
    clear_prompt_strip();
    setcolor(WHITE);
    print_at(0, 0, "Now we can do the subtraction.");
    pause_or_quit();

    // Seven eighths taken away: the three loose cells right to left, then the top box's right
    // column and the one beside it, upper cell before lower. Shared edges stay WHITE.
    clear_prompt_strip();
    setcolor(WHITE);
    print_at(0, 0, "7 eighths from 11 eighths = 4 eighths.");
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    erase_cell(210, 60, {{203, 52, 220, 52}, {220, 52, 220, 70}, {220, 70, 203, 70}});
    delay(800);
    // Its right edge also covers the corner pixel (202,70) of the cell below; the fill that
    // erases that cell next cannot pass a corner.
    erase_cell(193, 60, {{185, 69, 185, 52}, {185, 52, 202, 52}, {202, 52, 202, 70}});
    delay(800);
    erase_whole(193, 78, 185, 70, 202, 88);
    delay(800);
    erase_cell(136, 60, {{130, 52, 144, 52}, {144, 52, 144, 67}});
    delay(800);
    erase_cell(136, 77, {{130, 68, 144, 68}, {144, 68, 144, 88}, {144, 88, 130, 88}});
    delay(800);
    erase_cell(119, 60, {{112, 52, 129, 52}, {129, 52, 129, 67}});
    delay(800);
    erase_cell(119, 77, {{112, 68, 129, 68}, {129, 68, 129, 88}, {129, 88, 112, 88}});
    delay(800);

    // What is left of the eighths: 4/8 under the right block.
    setcolor(WHITE);
    set_label_style();
    print_at(425, 293, "4");
    print_at(425, 330, "8");
    line(422, 322, 438, 322);
    pause_or_quit();

    // One whole taken away: the bottom box goes at once, and the whole of the difference is 2.
    clear_prompt_strip();
    setcolor(WHITE);
    print_at(0, 0, "3 WHOLE boxes minus 1 WHOLE box = 2 boxes");
    setfillstyle(SOLID_FILL, BLACK);
    floodfill(107, 216, WHITE);
    setcolor(BLACK);
    rectangle(75, 202, 144, 238);
    setcolor(WHITE);
    set_numeral_style();
    print_at(377, 295, "2");
    pause_or_quit();

    // Simplified: 2 4/8 = 2 1/2.
    clear_prompt_strip();
    setcolor(WHITE);
    set_label_style();
    print_at(0, 0, "Now we will simplify by dividing 4/8 by 4/4 i.e.1");
    delay(800);
    set_numeral_style();
    print_at(450, 300, "=");
    set_label_style();
    print_at(532, 295, "1");
    print_at(532, 327, "2");
    line(530, 323, 545, 323);
    set_numeral_style();
    print_at(488, 295, "2");
    pause_or_quit();
}
