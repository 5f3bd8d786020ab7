// The title: "SUBTRACTING FRACTIONS with BORROWING" in large LIGHTRED letters with a YELLOW
// shadow; the pupil presses a key to begin.
#include "screens/opening/opening_screens.h"

#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_title() {
    // The shadow: the four words in YELLOW, all of them before any red letter so that the
    // red copy stands in front.
    clearviewport();
    set_banner_style();
    setcolor(YELLOW);
    print_at(61, 95, "SUBTRACTING");
    print_at(100, 175, "FRACTIONS");
    print_at(217, 248, "with");
    print_at(120, 332, "BORROWING");

    // The words themselves, 5 pixels left of and below their shadow, which shows along their
    // upper and right-hand edges.
    setcolor(LIGHTRED);
    print_at(56, 100, "SUBTRACTING");
    print_at(95, 180, "FRACTIONS");
    print_at(212, 253, "with");
    print_at(115, 337, "BORROWING");

    // The title stays until a key.
    pause_or_quit();
}
