/*
 * Pairs screen names with their functions in one fixed table that serves both listing and lookup.
 * find_screen() walks the span all_screens() returns, so a row added to the table is at once
 * listed and found.
 */
#include "tools/screen_table.h"

#include "lesson/score_report.h"
#include "screens/examples/worked_examples.h"
#include "screens/opening/opening_screens.h"
#include "screens/questions/questions.h"

namespace tools {

std::span<const NamedScreen> all_screens() {
    // Static storage keeps the array alive after the return; the span only points into it.
    static constexpr NamedScreen screens[] = {
        {"show_title", show_title},
        {"show_introduction", show_introduction},
        {"show_example_1", show_example_1},
        {"show_example_2", show_example_2},
        {"show_example_3", show_example_3},
        {"ask_question_1", ask_question_1},
        {"ask_question_2", ask_question_2},
        {"ask_question_3", ask_question_3},
        {"ask_question_4", ask_question_4},
        {"ask_question_5", ask_question_5},
        {"ask_question_6", ask_question_6},
        {"ask_question_7", ask_question_7},
        {"ask_question_8", ask_question_8},
        {"ask_question_9", ask_question_9},
        {"ask_question_10", ask_question_10},
        {"show_score", show_score},
    };
    return screens;
}

ScreenRoutine find_screen(std::string_view name) {
    // Whole names are compared, case included: "ask_question_1" does not match "ask_question_10".
    for (const auto& [screen_name, routine] : all_screens())
        if (screen_name == name) return routine;
    return nullptr;
}

}  // namespace tools
