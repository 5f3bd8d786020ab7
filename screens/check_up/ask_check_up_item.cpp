// One item of the check-up: its number, its sum, one answer typed, no mark shown.
#include <cstdio>
#include <string>

#include "checkup/checkup_marking.h"
#include "diagram/written_sum.h"
#include "screens/check_up/check_up_screens.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

bool ask_check_up_item(const checkup::CheckUpItem& item) {
    clearviewport();
    setcolor(YELLOW);
    set_label_style();
    print_at(250, 40, "Question %d of %d", item.number, checkup::check_up_item_count);
    setcolor(WHITE);
    draw_written_sum(item.minuend, item.subtrahend);

    // The prompt and the answer where the lesson asks its stages.
    print_at(0, 0, "What is the answer?");
    read_answer(40, answer_1);
    const bool right = checkup::check_up_answer_right(item, answer_1);
    toolkit::report_stage_judged(answer_1, right);
    count_mark(right);
    pause_or_quit();
    return right;
}
