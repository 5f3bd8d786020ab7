/*
 * Holds the lesson's fixed run of screens and answers lookups into it by routine name, start name
 * or sum. The lookups walk the same table from the front and return the first match, as a pointer
 * into the table or as a layout. A sum the table cannot settle gets a layout derived from its
 * numbers.
 */
#include "lesson/screen_table.h"

#include "lesson/score_report.h"
#include "screens/examples/worked_examples.h"
#include "screens/opening/opening_screens.h"
#include "screens/questions/question_layouts.h"
#include "screens/questions/questions.h"

namespace lesson {

namespace {

// Question number 0 and an absent sum mark a screen that asks nothing.
LessonScreen screen(std::string_view routine_name, void (*routine)(),
                    std::string_view start_name = "") {
    return {{routine_name, 0, ""}, routine, start_name, std::nullopt};
}

// Its sum is written once, here: the record is told its text, and a practice question of the
// same numbers is drawn on its layout.
LessonScreen question(std::string_view routine_name, int number, const MixedSubtraction& sum,
                      void (*routine)(), std::string_view start_name = "") {
    return {{routine_name, number, problem_text(sum)}, routine, start_name, sum};
}

}  // namespace

std::span<const LessonScreen> lesson_screens() {
    // A sum W n/d - w m/d is written {W, n, w, m, d}.
    static const LessonScreen screens[] = {
        screen("show_title", show_title, "title"),
        screen("show_introduction", show_introduction, "introduction"),
        screen("show_example_1", show_example_1, "example-1"),
        screen("show_example_2", show_example_2, "example-2"),
        screen("show_example_3", show_example_3, "example-3"),
        question("ask_question_1", 1, {6, 2, 2, 3, 5}, ask_question_1, "questions"),
        question("ask_question_2", 2, {5, 3, 3, 5, 8}, ask_question_2),
        question("ask_question_3", 3, {6, 5, 3, 7, 12}, ask_question_3),
        question("ask_question_4", 4, {4, 5, 1, 7, 8}, ask_question_4),
        question("ask_question_5", 5, {6, 2, 1, 4, 5}, ask_question_5),
        question("ask_question_6", 6, {5, 3, 2, 7, 8}, ask_question_6),
        question("ask_question_7", 7, {5, 1, 2, 5, 6}, ask_question_7),
        question("ask_question_8", 8, {4, 2, 1, 3, 7}, ask_question_8),
        question("ask_question_9", 9, {6, 3, 3, 7, 10}, ask_question_9),
        question("ask_question_10", 10, {6, 1, 2, 3, 4}, ask_question_10),
        screen("show_score", show_score),
    };
    // The array is built on the first call and lives until the program ends, so pointers to its
    // entries stay valid and two of them can be compared to tell whether they mean the same
    // screen.
    return screens;
}

const LessonScreen* screen_named(std::string_view routine_name) {
    for (const LessonScreen& screen : lesson_screens())
        if (screen.facts.routine == routine_name) return &screen;
    return nullptr;
}

const LessonScreen* screen_started_as(std::string_view start_name) {
    // Screens where the lesson may not start have an empty start name, so without this check ""
    // would match the first of them, ask_question_2.
    if (start_name.empty()) return nullptr;
    for (const LessonScreen& screen : lesson_screens())
        if (screen.start_name == start_name) return &screen;
    return nullptr;
}

QuestionLayout question_layout(const MixedSubtraction& sum) {
    for (const LessonScreen& screen : lesson_screens()) {
        // An absent sum differs from every given one, so screens without a question drop out here.
        // 6 2/5 - 2 3/5 passes at question 1.
        if (screen.sum != sum) continue;
        // A matching question may have no layout of its own; the search then goes on and ends at
        // the derived one.
        if (const LessonLayout* own = lesson_question_layout(screen.facts.question)) return own->layout;
    }
    return derived_layout(sum);
}

}  // namespace lesson
