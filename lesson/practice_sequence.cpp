/*
 * Runs one practice set from its card to the score screen, feeding each result back into the
 * choice of the next sum. The order picks a sum from the last mark and from what the diagnosis
 * watches, and the diagnosis grows with the slips each question returns. Marks travel through the
 * shared tally, not through a return value.
 */
#include "lesson/practice_sequence.h"

#include <optional>

#include "lesson/lesson_sequence.h"
#include "lesson/practice_order.h"
#include "lesson/score_report.h"
#include "lesson/screen_table.h"
#include "screens/practice/ask_practice_question.h"
#include "screens/practice/practice_card.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/marks.h"
#include "tutor/slip_diagnosis.h"

namespace lesson {

void run_practice(const PracticeSettings& settings) {
    // A narrow range can hold few sums: 3 to 3 gives only 1/3 - 2/3 with ten pairs of whole
    // numbers. So the loop and the card go by length(), not by settings.questions.
    PracticeOrder order(settings.seed, settings.denominators, settings.questions);
    // Told before the surface opens, so that even a run with no display records its set.
    toolkit::report_practice_set_started(settings.seed, settings.denominators.lowest,
                                         settings.denominators.highest, order.length());
    run_on_open_surface([&order, &settings] {
        run_screen({"show_practice_card", 0, ""}, [&order, &settings] {
            show_practice_card(order.length(), order.length() < settings.questions);
        });
        tutor::SlipDiagnosis diagnosis;
        std::optional<bool> last_right;
        for (int number = 1; number <= order.length(); ++number) {
            const MixedSubtraction sum = order.next(last_right, diagnosis.watched());
            const int correct_before = correct_count;
            std::vector<tutor::StageSlip> slips;
            run_screen({"ask_practice_question", number, problem_text(sum)},
                       [&sum, &slips] { slips = ask_practice_question(sum, question_layout(sum)); });
            // A tally that went from 3 to 4 means right, one still at 3 means wrong.
            last_right = correct_count > correct_before;
            diagnosis.add_question(sum, slips);
            // After each question, so that a set left part way records what it had found.
            toolkit::report_practice_set_diagnosed(diagnosis.diagnosed());
        }
        run_screen({"show_score", 0, ""}, show_score);
    });
}

}  // namespace lesson
