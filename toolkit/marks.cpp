/*
 * Counts each question's mark, reports it to the progress listeners and draws the verdict. Both
 * verdicts go through one counting step, so the tally and the listeners' record move together.
 */
#include "toolkit/marks.h"

#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

std::int16_t correct_count = 0;
std::int16_t tried_count = 0;

// The division drops the fraction: 2 right of 3 gives 200 / 3 = 66. The early return also keeps a
// zero out of the divisor.
std::optional<int> percent_score(int correct, int tried) {
    if (tried <= 0) return std::nullopt;
    return correct * 100 / tried;
}

void count_mark(bool right) {
    if (right) ++correct_count;
    ++tried_count;
    toolkit::report_question_marked(right);
}

void mark_correct() {
    count_mark(true);
    set_numeral_style();
    setcolor(YELLOW);
    print_at(210, 380, "CORRECT");
}

void mark_wrong() {
    // Told before the 2000 ms wait: the question is over even if the pupil leaves during it.
    count_mark(false);
    setcolor(LIGHTRED);
    set_numeral_style();
    print_at(500, 100, "NO!");
    print_at(460, 140, "WRONG");
    delay(2000);
}

void end_question(bool answered_right) {
    if (answered_right) {
        mark_correct();
    } else {
        clear_prompt_strip();
        mark_wrong();
    }
    // ESC here unwinds out of the function, by which time the mark is already counted and
    // reported.
    pause_or_quit();
}

void flash_ok() {
    setcolor(YELLOW);
    set_numeral_style();
    print_at(500, 100, "O.K.");
    delay(2000);
    // Only glyph pixels are drawn, so repeating the text in the same style and place blackens
    // exactly those pixels.
    setcolor(BLACK);
    print_at(500, 100, "O.K.");
}
