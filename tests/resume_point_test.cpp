// Where a lesson left on a learning platform goes on: the text the page keeps, and what it
// reads back of it.
#include <gtest/gtest.h>

#include <string>

#include "lesson/resume_point.h"

namespace {

TEST(ResumePoint, a_run_goes_on_at_the_screen_it_left_or_after_the_last_question_marked) {
    struct Case {
        const char* routine;
        int correct, tried;
        const char* text;
    };
    const Case cases[] = {
        {"show_title", 0, 0, "show_title 0 0"},
        {"show_example_2", 0, 0, "show_example_2 0 0"},
        {"ask_question_1", 0, 0, "ask_question_1 0 0"},
        // A question marked goes on at the next; one left before its mark starts again.
        {"ask_question_2", 1, 2, "ask_question_3 1 2"},
        {"ask_question_3", 1, 2, "ask_question_3 1 2"},
        {"ask_question_10", 9, 10, "show_score 9 10"},
        {"show_score", 9, 10, "show_score 9 10"},
    };
    for (const Case& run : cases) {
        const std::string text = lesson::resume_text(run.routine, run.correct, run.tried);
        EXPECT_EQ(text, run.text) << run.routine;
        const auto point = lesson::resume_point(text);
        ASSERT_TRUE(point) << text;
        EXPECT_EQ(lesson::resume_text(point->screen->facts.routine, point->correct, point->tried), text);
    }
}

TEST(ResumePoint, text_that_no_run_of_the_lesson_leaves_starts_at_the_title) {
    for (const char* text : {"", "show_title", "show_title 0", "show_title 0 0 0", "ask_question_3 1", "nowhere 0 0",
                             "ask_question_3 3 2", "ask_question_3 -1 2", "ask_question_3 1 5", "ask_question_4 1 2",
                             "show_score 0 0", "show_example_1 0 1", "ask_question_3 1 2 ", "ask_question_3 01x 2",
                             "ask_practice_question 1 2", "ask_question_3  1 2", "show_score 5 11"})
        EXPECT_FALSE(lesson::resume_point(text)) << '"' << text << '"';
}

}  // namespace
