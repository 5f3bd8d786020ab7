#pragma once
// The lesson's screens in their order: the one list that the lesson sequence runs, that the
// replay tool's --screen and the lesson's --start choose from, and that tells the record which
// question each screen asks and its sum.
#include <optional>
#include <span>
#include <string_view>

#include "diagram/mixed_subtraction.h"
#include "diagram/question_layout.h"
#include "toolkit/lesson_progress.h"

namespace lesson {

struct LessonScreen {
    // Its routine's name, its question's number and sum: what the record is told as it starts.
    toolkit::ScreenStarted facts;
    void (*routine)();
    // What --start calls it, where the lesson may start; empty elsewhere.
    std::string_view start_name;
    // The sum a question sets, whose text the record is told; none on the other screens.
    std::optional<MixedSubtraction> sum = std::nullopt;
};

// Every screen, from the title to the score.
std::span<const LessonScreen> lesson_screens();

// Nothing when no screen has that routine name, or that --start name.
const LessonScreen* screen_named(std::string_view routine_name);
const LessonScreen* screen_started_as(std::string_view start_name);

// The layout a question of `sum` is drawn on: the lesson's own where one of its questions
// sets that sum and stands on the question layout, else the one the rules give.
QuestionLayout question_layout(const MixedSubtraction& sum);

}  // namespace lesson
