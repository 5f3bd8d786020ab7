// The cards that open and close the check-up, in the style of the examples' title cards.
#include "screens/check_up/check_up_screens.h"

#include <cstdio>

#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

namespace {

// The title where the examples put theirs, a line of label text beneath; the pupil goes on
// when ready, since there is something to read.
void show_card(const char* words, int words_x) {
    clearviewport();
    setcolor(YELLOW);
    set_numeral_style();
    print_at(190, 220, "CHECK-UP");
    setcolor(WHITE);
    set_label_style();
    print_at(words_x, 300, "%s", words);
    pause_or_quit();
}

}  // namespace

void show_check_up_card() {
    show_card("20 questions. Work out each one and type the answer.", 20);
}

void show_check_up_end(int answered) {
    char words[64];
    std::snprintf(words, sizeof words, "You answered %d of the %d questions. Thank you!", answered,
                  checkup::check_up_item_count);
    show_card(words, 50);
}
