// The introduction: one whole is n/n, and dividing by n/n simplifies, shown on 2/4, 5/10 and
// 4/10; then how to type fractions. One page the pupil reads, then a key.
#include "screens/opening/opening_screens.h"

#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

namespace {

// A dot, a 7-pixel bar and a dot, one above the other, centred on x.
void draw_division_sign(int x, int dot_above_y, int bar_y, int dot_below_y) {
    putpixel(x, dot_above_y, WHITE);
    line(x - 3, bar_y, x + 3, bar_y);
    putpixel(x, dot_below_y, WHITE);
}

}  // namespace

void show_introduction() {
    // Heading.
    clearviewport();
    setcolor(YELLOW);
    set_label_style();
    print_at(100, 0, "SUBTRACTING WITH BORROWING");

    // A whole can be borrowed as any n/n.
    setcolor(WHITE);
    print_at(0, 30, "The key to borrowing when subtracting fractions is");
    cursor_printf(text_x, text_y, "to realize that ONE WHOLE UNIT can be thought of");
    cursor_printf(text_x, text_y, "2/2 or 3/3 or 4/4 or 5/5 or 6/6 or 73/73, etc.");

    // Dividing by 1 simplifies without changing the value.
    print_at(0, 100, "Also the key to simplifying is realizing that any");
    cursor_printf(text_x, text_y, "number divided by 1 equals that number. Its value does");
    cursor_printf(text_x, text_y, "NOT change.");

    // Caption of the figure.
    print_at(0, 200, "For example:");

    // The figure's numerators and denominators, one text per row of each simplification: with
    // digits and spaces 12 pixels wide each term stands over its bar, drawn next.
    print_at(173, 195, "2 2  1");
    print_at(173, 221, "4 2  2");
    print_at(294, 195, "5 5  1");
    print_at(282, 221, "10 5  2");
    print_at(432, 195, "4 2  2");
    print_at(421, 221, "10 2  5");

    // Fraction bars, then the equals sign, of 2/4 divided by 2/2 = 1/2; still WHITE.
    line(172, 220, 181, 220);
    line(197, 220, 206, 220);
    line(234, 220, 241, 220);
    line(215, 218, 222, 218);
    line(215, 221, 222, 221);
    // ... of 5/10 divided by 5/5 = 1/2.
    line(286, 220, 302, 220);
    line(318, 220, 326, 220);
    line(353, 220, 361, 220);
    line(336, 219, 343, 219);
    line(336, 222, 343, 222);
    // ... of 4/10 divided by 2/2 = 2/5.
    line(424, 220, 440, 220);
    line(455, 220, 465, 220);
    line(491, 220, 500, 220);
    line(474, 218, 482, 218);
    line(474, 222, 482, 222);

    // Division signs between the first two fractions, in the numerator row and again in the
    // denominator row.
    draw_division_sign(188, 206, 208, 210);
    draw_division_sign(188, 231, 233, 235);
    draw_division_sign(309, 207, 209, 211);
    draw_division_sign(309, 231, 233, 235);
    draw_division_sign(447, 205, 207, 209);
    draw_division_sign(447, 231, 233, 235);

    // What each divisor was, on the lines under the figure: the cursor is still one line
    // below the last denominator row.
    text_x = 0;
    cursor_printf(text_x, text_y, "In the 1st example we divide by 2/2 or 1");
    cursor_printf(text_x, text_y, "In the 2nd example we divide by 5/5 or 1");
    cursor_printf(text_x, text_y, "In the 3rd example we divide by 2/2 or 1");

    // How to type a fraction.
    setcolor(YELLOW);
    print_at(0, 320, "When inputting fractions use the slash(/) to separate");
    cursor_printf(text_x, text_y, "numerator from denominator. e.g 3/4");

    // What comes next.
    setcolor(LIGHTCYAN);
    print_at(0, 370, "We'll take you through 3 examples of borrowing.");
    cursor_printf(text_x, text_y, "Then we'll see how you make out with other examples.");

    // The page stays until a key.
    pause_or_quit();
}
