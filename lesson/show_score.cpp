// The score report: three YELLOW lines from the tally, then a pause.
#include "lesson/score_report.h"

#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

void show_score() {
    clearviewport();
    set_report_style();
    setcolor(YELLOW);

    if (correct_count == 1)
        print_at(100, 100, "YOU GOT %d QUESTION CORRECT.", correct_count);
    else
        print_at(100, 100, "YOU GOT %d QUESTIONS CORRECT.", correct_count);

    if (tried_count == 1)
        print_at(100, 140, "YOU TRIED %d QUESTION.", tried_count);
    else
        print_at(100, 140, "YOU TRIED %d QUESTIONS.", tried_count);

    // Nothing was tried when the report runs on its own: no percentage, and no division by 0.
    if (const auto percent = percent_score(correct_count, tried_count))
        print_at(100, 180, "YOUR PERCENT SCORE IS %d", *percent);

    pause_or_quit();
}
