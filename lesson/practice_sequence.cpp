#include "lesson/practice_sequence.h"

#include <optional>

#include "lesson/lesson_sequence.h"
#include "lesson/practice_order.h"
#include "lesson/score_report.h"
#include "lesson/screen_table.h"
#include "screens/practice/ask_practice_question.h"
#include "screens/practice/practice_card.h"
#include "toolkit/marks.h"

namespace lesson {

void run_practice(const PracticeSettings& settings) {
    run_on_open_surface([&settings] {
        PracticeOrder order(settings.seed, settings.denominators, settings.questions);
        run_screen({"show_practice_card", 0, ""}, [&order, &settings] {
            show_practice_card(order.length(), order.length() < settings.questions);
        });
        std::optional<bool> last_right;
        for (int number = 1; number <= order.length(); ++number) {
            const MixedSubtraction sum = order.next(last_right);
            const int correct_before = correct_count;
            run_screen({"ask_practice_question", number, problem_text(sum)},
                       [&sum] { ask_practice_question(sum, question_layout(sum)); });
            last_right = correct_count > correct_before;
        }
        run_screen({"show_score", 0, ""}, show_score);
    });
}

}  // namespace lesson
