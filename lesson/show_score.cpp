// The score report: three YELLOW lines from the tally, then a pause.
#include "lesson/score_report.h"

#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"

void show_score() {
    clearviewport();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(YELLOW);

    text_x = 100;
    text_y = 100;
    if (correct_count == 1)
        cursor_printf(text_x, text_y, "YOU GOT %d QUESTION CORRECT.", correct_count);
    else
        cursor_printf(text_x, text_y, "YOU GOT %d QUESTIONS CORRECT.", correct_count);

    text_x = 100;
    text_y = 140;
    if (tried_count == 1)
        cursor_printf(text_x, text_y, "YOU TRIED %d QUESTION.", tried_count);
    else
        cursor_printf(text_x, text_y, "YOU TRIED %d QUESTIONS.", tried_count);

    // Nothing was tried when the report runs on its own: no percentage, and no division by 0.
    if (tried_count > 0) {
        text_x = 100;
        text_y = 180;
        const auto percent = static_cast<std::int16_t>(correct_count * 100 / tried_count);
        cursor_printf(text_x, text_y, "YOUR PERCENT SCORE IS %d", percent);
    }

    pause_or_quit();
}
