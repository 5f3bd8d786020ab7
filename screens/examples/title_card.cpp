/*
 * Blocks for the two seconds, then returns with YELLOW and the numeral style still in force.
 */
#include "screens/examples/title_card.h"

#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_title_card(const char* title) {
    clearviewport();
    setcolor(YELLOW);
    set_numeral_style();
    print_at(190, 220, "%s", title);
    delay(2000);
    clearviewport();
}
