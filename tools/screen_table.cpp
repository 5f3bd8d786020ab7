#include "tools/screen_table.h"

#include <utility>

#include "lesson/score_report.h"
#include "screens/questions/questions.h"

namespace tools {

ScreenRoutine find_screen(std::string_view name) {
    static constexpr std::pair<std::string_view, ScreenRoutine> screens[] = {
        {"ask_question_6", ask_question_6},
        {"ask_question_7", ask_question_7},
        {"ask_question_8", ask_question_8},
        {"show_score", show_score},
    };
    for (const auto& [screen_name, routine] : screens)
        if (screen_name == name) return routine;
    return nullptr;
}

}  // namespace tools
