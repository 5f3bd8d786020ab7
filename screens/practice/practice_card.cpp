/*
 * Opens a practice set, leaving the plain card to show_title_card; the longer card is drawn here
 * because that helper clears the screen before returning.
 */
#include "screens/practice/practice_card.h"

#include "screens/examples/title_card.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_practice_card(int questions, bool fewer_than_asked) {
    if (!fewer_than_asked) {
        show_title_card("PRACTICE");
        return;
    }
    clearviewport();
    setcolor(YELLOW);
    set_numeral_style();
    print_at(190, 220, "PRACTICE");
    setcolor(WHITE);
    set_label_style();
    // One question gives "question.", 4 give "questions."
    print_at(190, 300, "These denominators give only %d question%s.", questions,
             questions == 1 ? "" : "s");
    delay(2000);
    clearviewport();
}
