// Questions 1 to 3 as the pupil meets them: each stage's prompt and column, what the erasing
// leaves, and where the waits around it fall. What all ten questions share (each way of
// answering, ESC at the closing pause, every flood fill) is in question_answer_paths_test.cpp.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "screens/questions/questions.h"
#include "support/frame_checks.h"
#include "support/screen_run.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"

namespace {

using testing_support::all_of_colour;
using testing_support::Area;
using testing_support::has_colour;
using testing_support::is_red_cell;
using testing_support::run_screen;
using testing_support::ScreenRun;
using toolkit::PixelBuffer;

// Box k of a column with pitch 64, as every box of these questions lies.
Area column_box(int left, int right, int top, int k) {
    return {left, top + 64 * k, right, top + 36 + 64 * k};
}

struct Question {
    const char* name;
    void (*routine)();
    std::vector<std::string> prompts;
    std::vector<std::string> answers;
    std::vector<int> columns;
    int numerator_x;   // where the typed numerator replaces the "?"
    bool wait_after_last_box;
    // The borrowed box: its column edges left to right, its row edges top to bottom, and how
    // many columns are left once the subtrahend's fraction has gone.
    std::vector<int> column_edges;
    std::vector<int> row_edges;
    int columns_kept;
    Area fraction_cells;  // the block of cells beside the column, all of it erased
    int box_left, box_right, box_top;
    std::vector<int> boxes_kept_whole, boxes_gone;
    Area result_fraction;  // where the result fraction is written in WHITE

    Area box(int k) const { return column_box(box_left, box_right, box_top, k); }
};

const Question question_1{
    .name = "ask_question_1",
    .routine = ask_question_1,
    .prompts = {"What is the numerator?", "What is 7/5 - 3/5?", "What is 5 - 2?"},
    .answers = {"7", "4/5", "3"},
    .columns = {40, 40, 40},
    .numerator_x = 418,
    .wait_after_last_box = true,
    .column_edges = {75, 89, 103, 117, 131, 145},
    .row_edges = {52, 88},
    .columns_kept = 4,
    .fraction_cells = {178, 52, 206, 88},
    .box_left = 75,
    .box_right = 145,
    .box_top = 52,
    .boxes_kept_whole = {1, 2, 3},
    .boxes_gone = {4, 5},
    .result_fraction = {418, 308, 440, 360},
};

const Question question_2{
    .name = "ask_question_2",
    .routine = ask_question_2,
    .prompts = {"What is the numerator?", "What is 11/8 - 5/8?", "What is 4 - 3?",
                "Simplify your MIXED NUMBER ANSWER."},
    .answers = {"11", "6/8", "1", "1 3/4"},
    .columns = {40, 40, 40, 60},
    .numerator_x = 415,
    .wait_after_last_box = false,
    .column_edges = {75, 93, 111, 129, 147},
    .row_edges = {52, 70, 88},
    .columns_kept = 3,
    .fraction_cells = {178, 52, 231, 70},
    .box_left = 75,
    .box_right = 147,
    .box_top = 52,
    .boxes_kept_whole = {1},
    .boxes_gone = {2, 3, 4},
    .result_fraction = {418, 308, 440, 360},
};

const Question question_3{
    .name = "ask_question_3",
    .routine = ask_question_3,
    .prompts = {"What is the numerator?", "What is 17/12 - 7/12?", "What is 5 - 3?",
                "What is your MIXED NUMBER ANSWER?"},
    .answers = {"17", "10/12", "2", "2 5/6"},
    .columns = {40, 40, 55, 55},
    .numerator_x = 413,
    .wait_after_last_box = false,
    .column_edges = {76, 87, 98, 109, 120, 131, 143},
    .row_edges = {51, 69, 87},
    .columns_kept = 5,
    .fraction_cells = {179, 51, 212, 87},
    .box_left = 76,
    .box_right = 143,
    .box_top = 51,
    .boxes_kept_whole = {1, 2},
    .boxes_gone = {3, 4, 5},
    .result_fraction = {415, 308, 445, 360},
};

const Question* const all_questions[] = {&question_1, &question_2, &question_3};

// The right answers before `stage` (from 1), then `typed` there, then a key for the pause.
std::string keys_wrong_at(const Question& question, std::size_t stage, const std::string& typed) {
    std::string keys;
    for (std::size_t i = 0; i + 1 < stage; ++i) keys += question.answers[i] + "\n";
    return keys + typed + "\n" + "k";
}

std::string keys_all_right(const Question& question) {
    return keys_wrong_at(question, question.answers.size(), question.answers.back());
}

// The surface at the first wait after trace line `after`.
const PixelBuffer& frame_at_first_wait_after(const ScreenRun& run, std::size_t after) {
    for (std::size_t line : run.lines_starting("delay "))
        if (line > after) return run.frames.at(line);
    throw std::out_of_range("no wait after that line");
}

const Area prompt_strip{0, 0, 639, 30};

// Each stage prompts once and reads at its column; the typed numerator replaces the "?".
TEST(Questions1To3, each_stage_prompts_once_and_reads_at_its_column) {
    for (const Question* question : all_questions) {
        SCOPED_TRACE(question->name);
        const ScreenRun run = run_screen(question->routine, keys_all_right(*question));
        const auto prompts = run.lines_starting("outtextxy 0 0 ");
        ASSERT_EQ(prompts.size(), question->prompts.size());
        for (std::size_t i = 0; i < prompts.size(); ++i) {
            EXPECT_EQ(run.trace[prompts[i] - 1], "outtextxy 0 0 \"" + question->prompts[i] + "\"");
            EXPECT_EQ(run.trace[prompts[i]], "gotoxy " + std::to_string(question->columns[i]) + " 1");
        }
        EXPECT_TRUE(run.has_line("outtextxy " + std::to_string(question->numerator_x) + " 100 \"" +
                                 question->answers[0] + "\""));
    }
}

// A wrong whole difference: the picture stays as far as it got. The borrowed box keeps its
// first columns closed by WHITE, nothing WHITE of it right of the last kept column, the
// fraction cells gone, the subtrahend's boxes gone without a trace, the result fraction there.
TEST(Questions1To3, wrong_whole_difference_leaves_the_erased_picture) {
    for (const Question* question : all_questions) {
        SCOPED_TRACE(question->name);
        const ScreenRun run = run_screen(question->routine, keys_wrong_at(*question, 3, "0"));
        const PixelBuffer& frame = run.frame_before("getch");

        const auto& columns = question->column_edges;
        const auto& rows = question->row_edges;
        for (int c = 0; c < question->columns_kept; ++c)
            for (std::size_t r = 0; r + 1 < rows.size(); ++r)
                EXPECT_TRUE(is_red_cell(frame, {columns[c], rows[r], columns[c + 1], rows[r + 1]}))
                    << "column " << c + 1 << " row " << r + 1;
        EXPECT_TRUE(all_of_colour(
            frame, {columns[question->columns_kept] + 1, rows.front(), columns.back(), rows.back()},
            BLACK));
        EXPECT_TRUE(all_of_colour(frame, question->fraction_cells, BLACK));
        for (int k : question->boxes_kept_whole)
            EXPECT_TRUE(is_red_cell(frame, question->box(k))) << "box " << k;
        for (int k : question->boxes_gone)
            EXPECT_TRUE(all_of_colour(frame, question->box(k), BLACK)) << "box " << k;
        EXPECT_TRUE(has_colour(frame, question->result_fraction, WHITE));
    }
}

// After the boxes go, question 1 waits before the next prompt; questions 2 and 3 ask at once.
// The echo of the fraction difference stays through the wait after the result fraction in
// question 2, and is gone before that wait in question 3.
TEST(Questions1To3, the_waits_around_the_box_erasing_fall_where_each_question_puts_them) {
    for (const Question* question : all_questions) {
        SCOPED_TRACE(question->name);
        const ScreenRun run = run_screen(question->routine, keys_all_right(*question));
        const std::size_t third_prompt = run.lines_starting("outtextxy 0 0 ")[2];
        std::size_t last_flood = 0;
        for (std::size_t line : run.lines_starting("floodfill "))
            if (line < third_prompt) last_flood = line;
        bool waited = false;
        for (std::size_t line : run.lines_starting("delay "))
            waited = waited || (line > last_flood && line < third_prompt);
        EXPECT_EQ(waited, question->wait_after_last_box);
    }

    const ScreenRun second = run_screen(ask_question_2, keys_all_right(question_2));
    const ScreenRun third = run_screen(ask_question_3, keys_all_right(question_3));
    EXPECT_TRUE(has_colour(frame_at_first_wait_after(second, second.lines_starting("gets ")[1]),
                           prompt_strip, WHITE));
    EXPECT_TRUE(all_of_colour(frame_at_first_wait_after(third, third.lines_starting("gets ")[1]),
                              prompt_strip, BLACK));
}

}  // namespace
