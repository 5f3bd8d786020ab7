// The whole lesson and all ten questions together, driven as the pupil would drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/questions/questions.h"
#include "support/answer_keys.h"
#include "support/frame_checks.h"
#include "support/replay_run.h"
#include "support/screen_run.h"
#include "toolkit/graphics_surface.h"

using testing_support::keys_before_the_questions;
using testing_support::keys_for;
using testing_support::questions;
using testing_support::run_replay;
using testing_support::run_screen;

namespace {

// Plays screens from scripted keys and checks the recorded trace of graphics and input calls, line
// by line. Single questions run through run_screen, which also gives the extent of each fill and
// the frame before a chosen event; the whole lesson runs through run_replay or, from a later
// start, run_lesson_in_process. Keys are consumed strictly in order, so each script must hold
// exactly the answers and pauses the screens ask for. This helper matches the end of a line with
// its space and opening quote, so "CORRECT" is not found in "YOU GOT 6 QUESTIONS CORRECT."
bool drew(const testing_support::ScreenRun& run, const std::string& text) {
    const std::string quoted = " \"" + text + "\"";
    for (const auto& line : run.trace)
        if (line.rfind("outtextxy ", 0) == 0 && line.size() > quoted.size() &&
            line.compare(line.size() - quoted.size(), quoted.size(), quoted) == 0)
            return true;
    return false;
}

// The largest thing a fill may take: a whole box, 71 x 37 pixels with its outline.
constexpr int widest_fill = 71;
// Both limits count pixels with the two edges included, hence the + 1 in the check: a fill from x
// = 100 to x = 170 is 71 wide.
constexpr int tallest_fill = 37;

}  // namespace

TEST(AllQuestions, every_answer_path_ends_in_one_mark_with_its_tally_and_no_leaking_fill) {
    for (const auto& question : questions) {
        // Kept as an int because wrong_stage starts at -1: against the unsigned size, -1 would
        // turn into a huge number and the loop would never run.
        const int stages = static_cast<int>(question.right_answers.size());
        // -1 stands for no wrong answer, so a question of three stages is played four times: once
        // all right, then wrong at each stage in turn.
        for (int wrong_stage = -1; wrong_stage < stages; ++wrong_stage) {
            SCOPED_TRACE(testing::Message() << question.name << (wrong_stage < 0 ? " all right"
                                                                                   : " wrong at stage ")
                                            << (wrong_stage < 0 ? "" : std::to_string(wrong_stage + 1)));
            const auto run = run_screen(question.routine, keys_for(question, wrong_stage));
            ASSERT_EQ(run.status, 0);
            const bool right = wrong_stage < 0;
            EXPECT_EQ(drew(run, "CORRECT"), right);
            EXPECT_EQ(drew(run, "NO!"), !right);
            EXPECT_EQ(drew(run, "WRONG"), !right);
            // A wrong answer ends the question, so no later stage is asked: wrong at index 1 of
            // three stages means two lines read, and all right means three.
            EXPECT_EQ(run.count_lines_starting("gets"), right ? stages : wrong_stage + 1);
            // Right or wrong, a question waits for one key at its end; a second wait would swallow
            // the first key of the next question's answers.
            EXPECT_EQ(run.count_lines_starting("getch"), 1u);
            for (const auto& flood : run.floods) {
                SCOPED_TRACE(flood.event);
                EXPECT_LE(flood.right - flood.left + 1, widest_fill);
                EXPECT_LE(flood.bottom - flood.top + 1, tallest_fill);
            }
        }
    }
}

TEST(AllQuestions, the_typed_numerator_takes_the_place_of_the_question_mark) {
    // An empty numerator is wrong and prints nothing: where the slot was cleared for it, the
    // slot is empty when "NO!" shows; question 5 keeps its "?" on a wrong numerator.
    const testing_support::Area answer_slot{415, 90, 438, 122};
    for (const auto& question : questions) {
        SCOPED_TRACE(question.name);
        // The newline enters an empty numerator and the k answers the pause after the mark.
        const auto run = run_screen(question.routine, "\nk");
        ASSERT_EQ(run.status, 0);
        const auto& at_the_mark = run.frame_before("delay 2000");
        if (question.routine == ask_question_5)
            EXPECT_TRUE(has_colour(at_the_mark, answer_slot, LIGHTGREEN));
        else
            EXPECT_TRUE(all_of_colour(at_the_mark, answer_slot, BLACK));
    }
}

TEST(AllQuestions, the_score_counts_one_try_each_and_one_right_each_answered_right) {
    std::string keys = keys_before_the_questions;
    for (std::size_t i = 0; i < std::size(questions); ++i)
        keys += keys_for(questions[i], i % 3 == 0 ? 1 : -1);  // questions 1, 4, 7, 10 wrong
    keys += "k";                                              // the score's pause
    const auto run = run_replay(keys);
    ASSERT_EQ(run.status, 0) << run.error_output;
    EXPECT_TRUE(run.has_line("outtextxy 100 100 \"YOU GOT 6 QUESTIONS CORRECT.\""));
    EXPECT_TRUE(run.has_line("outtextxy 100 140 \"YOU TRIED 10 QUESTIONS.\""));
    EXPECT_TRUE(run.has_line("outtextxy 100 180 \"YOUR PERCENT SCORE IS 60\""));
    // A normal end clears the screen, closes the graphics and exits with 0, in that order and with
    // nothing after it.
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
              (std::vector<std::string>{"clearviewport", "closegraph", "exit 0"}));
}

namespace {

// Each screen's first text, in the order the pupil meets them: the title, the introduction,
// the three examples and the score.
const std::vector<std::string> landmarks = {
    "outtextxy 61 95 \"SUBTRACTING\"",
    "outtextxy 100 0 \"SUBTRACTING WITH BORROWING\"",
    "outtextxy 190 220 \"EXAMPLE 1\"",
    "outtextxy 190 220 \"EXAMPLE 2\"",
    "outtextxy 190 220 \"EXAMPLE 3\"",
    "outtextxy 100 100 \"YOU GOT 10 QUESTIONS CORRECT.\"",
};

// The landmarks from `first` on are drawn in order, those before it never.
void expect_landmarks_from(const testing_support::RecordedTrace& run, std::size_t first) {
    for (std::size_t i = 0; i < first; ++i) EXPECT_FALSE(run.has_line(landmarks[i])) << landmarks[i];
    std::size_t from = 0;
    for (std::size_t i = first; i < landmarks.size(); ++i) {
        const auto at = std::find(run.trace.begin() + from, run.trace.end(), landmarks[i]);
        ASSERT_NE(at, run.trace.end()) << landmarks[i] << " missing or out of order";
        // The next search starts at the line just found, not after it; that is enough because no
        // two landmarks are equal. A landmark drawn too early is therefore reported as missing.
        from = at - run.trace.begin();
    }
}

std::string right_answers_to_every_question() {
    std::string keys;
    for (const auto& question : questions) keys += keys_for(question, -1);
    return keys;
}

}  // namespace

TEST(Lesson, runs_every_screen_in_order_from_title_to_score) {
    const auto run = run_replay(keys_before_the_questions + right_answers_to_every_question() + "k");
    ASSERT_EQ(run.status, 0) << run.error_output;
    expect_landmarks_from(run, 0);
    // One mark for each of the ten questions, counted by its fixed place on the screen.
    EXPECT_EQ(run.lines_starting("outtextxy 210 380 \"CORRECT\"").size(), 10u);
    EXPECT_TRUE(run.has_line("outtextxy 100 180 \"YOUR PERCENT SCORE IS 100\""));
}

TEST(Lesson, a_later_start_runs_on_from_there_to_the_score_and_shows_nothing_before_it) {
    // The keys for the pauses from the start on; one key too many or too few would put the
    // answers out of step and the score below 100.
    struct Start {
        std::string_view first;
        // An index into landmarks: those before it must not appear at all. The questions start at
        // 5, where only the score is left to find.
        std::size_t first_landmark;
        std::string keys;
    };
    // Each quoted group holds the pauses of one screen, and the compiler joins them: 1 for the
    // introduction, then 5, 6 and 5 for the examples, so a start at the introduction needs 17 keys
    // before the first answer.
    const Start starts[] = {
        {"introduction", 1, "k" "kkkkk" "kkkkkk" "kkkkk"},
        {"example-1", 2, "kkkkk" "kkkkkk" "kkkkk"},
        {"example-2", 3, "kkkkkk" "kkkkk"},
        {"example-3", 4, "kkkkk"},
        {"questions", 5, ""},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(testing::Message() << "from landmark " << start.first_landmark);
        const auto run = testing_support::run_lesson_in_process(
            start.first, start.keys + right_answers_to_every_question() + "k");
        ASSERT_EQ(run.status, 0);
        // A later start still opens the graphics first, as its screens draw on the same surface.
        EXPECT_EQ(run.trace.front(), "initgraph 9 2");
        expect_landmarks_from(run, start.first_landmark);
        EXPECT_TRUE(run.has_line("outtextxy 100 180 \"YOUR PERCENT SCORE IS 100\""));
        EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
                  (std::vector<std::string>{"clearviewport", "closegraph", "exit 0"}));
    }
}

TEST(Lesson, escape_at_question_4s_pause_ends_there_with_no_later_question_and_no_score) {
    std::string keys = keys_before_the_questions;
    for (int i = 0; i < 3; ++i) keys += keys_for(questions[i], -1);
    keys += keys_for(questions[3], -1);
    // The last key of a question's script is the one for its pause, so replacing it keeps all the
    // answers right and puts the escape, code 27, exactly at that wait.
    keys.back() = '\x1b';
    keys += "more keys that are never read";
    const auto run = run_replay(keys);
    EXPECT_EQ(run.status, 1);
    // The fourth mark counts as well, because it is drawn before the pause that escape ends.
    EXPECT_EQ(run.lines_starting("outtextxy 210 380 \"CORRECT\"").size(), 4u);
    EXPECT_TRUE(run.lines_starting("outtextxy 100 100").empty());
    // Leaving early closes the graphics straight after the key and exits with 1, without the
    // clearviewport of a normal end.
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
              (std::vector<std::string>{"getch 27", "closegraph", "exit 1"}));
}

TEST(Lesson, input_that_ends_inside_an_answer_still_counts_that_line_then_ends_with_1) {
    // Question 1's numerator, with no newline after it.
    const auto run = run_replay(keys_before_the_questions + "7");
    EXPECT_EQ(run.status, 1);
    // The unfinished line is handed over as an answer, "7", and the end of input takes effect only
    // after it.
    EXPECT_TRUE(run.has_line("gets \"7\""));
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 2, run.trace.end()),
              (std::vector<std::string>{"closegraph", "exit 1"}));
}
