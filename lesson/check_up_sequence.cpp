/*
 * Runs the whole check-up on one open surface: a card, each item through run_screen, then a
 * closing card. The marks gathered per item are turned into skill probabilities and reported
 * before the closing card, which is told only how many items were answered.
 */
#include "lesson/check_up_sequence.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "checkup/checkup_items.h"
#include "checkup/skill_model.h"
#include "lesson/lesson_sequence.h"
#include "screens/check_up/check_up_screens.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/prompting.h"

namespace lesson {

namespace {

// Something typed other than blanks.
bool answered(const char* typed) { return std::strspn(typed, " ") != std::strlen(typed); }

}  // namespace

void run_check_up() {
    run_on_open_surface([] {
        toolkit::report_check_up_started();
        run_screen({"show_check_up_card", 0, ""}, show_check_up_card);
        std::array<bool, checkup::check_up_item_count> marks{};
        int answers = 0;
        for (const checkup::CheckUpItem& item : checkup::check_up_items()) {
            const std::string problem = item.minuend + " - " + item.subtrahend;
            run_screen({"ask_check_up_item", item.number, problem}, [&item, &marks, &answers] {
                // Item numbers count from 1, so item 1 fills marks[0]; a number past
                // check_up_item_count would write outside the array.
                marks[item.number - 1] = ask_check_up_item(item);
                // Read straight after the item's screen, as every item shares answer_1. Spaces
                // alone do not count as an answer.
                if (answered(answer_1)) ++answers;
            });
        }
        const auto skills = checkup::skill_probabilities(marks);
        toolkit::report_check_up_scored(std::vector<double>(skills.begin(), skills.end()));
        run_screen({"show_check_up_end", 0, ""}, [answers] { show_check_up_end(answers); });
    });
}

}  // namespace lesson
