/*
 * Holds the lesson's running order as one constant table, where each row ties the facts told to
 * the record to the function that runs the screen. Both lookups walk it from the first row and
 * return a pointer into it, or null when no row matches.
 */
#include "lesson/screen_table.h"

#include "lesson/score_report.h"
#include "screens/examples/worked_examples.h"
#include "screens/opening/opening_screens.h"
#include "screens/questions/questions.h"

namespace lesson {

std::span<const LessonScreen> lesson_screens() {
    // Static storage lets the span and the row pointers outlive the call; with a plain local array
    // they would dangle.
    static constexpr LessonScreen screens[] = {
        {{"show_title", 0, ""}, show_title, "title"},
        {{"show_introduction", 0, ""}, show_introduction, "introduction"},
        {{"show_example_1", 0, ""}, show_example_1, "example-1"},
        {{"show_example_2", 0, ""}, show_example_2, "example-2"},
        {{"show_example_3", 0, ""}, show_example_3, "example-3"},
        {{"ask_question_1", 1, "6 2/5 - 2 3/5"}, ask_question_1, "questions"},
        {{"ask_question_2", 2, "5 3/8 - 3 5/8"}, ask_question_2, ""},
        {{"ask_question_3", 3, "6 5/12 - 3 7/12"}, ask_question_3, ""},
        {{"ask_question_4", 4, "4 5/8 - 1 7/8"}, ask_question_4, ""},
        {{"ask_question_5", 5, "6 2/5 - 1 4/5"}, ask_question_5, ""},
        {{"ask_question_6", 6, "5 3/8 - 2 7/8"}, ask_question_6, ""},
        {{"ask_question_7", 7, "5 1/6 - 2 5/6"}, ask_question_7, ""},
        {{"ask_question_8", 8, "4 2/7 - 1 3/7"}, ask_question_8, ""},
        {{"ask_question_9", 9, "6 3/10 - 3 7/10"}, ask_question_9, ""},
        {{"ask_question_10", 10, "6 1/4 - 2 3/4"}, ask_question_10, ""},
        {{"show_score", 0, ""}, show_score, ""},
    };
    return screens;
}

const LessonScreen* screen_named(std::string_view routine_name) {
    for (const LessonScreen& screen : lesson_screens())
        if (screen.facts.routine == routine_name) return &screen;
    return nullptr;
}

const LessonScreen* screen_started_as(std::string_view start_name) {
    // Rows where the lesson may not start hold an empty start name, so without this check an empty
    // request would match the first of them, ask_question_2.
    if (start_name.empty()) return nullptr;
    for (const LessonScreen& screen : lesson_screens())
        if (screen.start_name == start_name) return &screen;
    return nullptr;
}

}  // namespace lesson
