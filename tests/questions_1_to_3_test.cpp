// Questions 1 to 3 as the pupil meets them: each way of answering (right throughout, wrong at
// each stage), the exactness of the typed texts, what the erasing leaves, and every flood fill
// staying inside the cell or box it fills.
#include <gtest/gtest.h>

#include <cctype>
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
    int cells_erased;  // after the numerator, fraction cells and cells of the borrowed box
    int boxes_erased;  // after the fraction difference
    bool wait_after_last_box;
    // The borrowed box: its column edges left to right, its row edges top to bottom, and how
    // many columns are left once the subtrahend's fraction has gone.
    std::vector<int> column_edges;
    std::vector<int> row_edges;
    int columns_kept;
    Area fraction_cells;  // the block of cells beside the column, all of it erased
    int box_left, box_right, box_top;
    std::vector<int> boxes_kept_whole, boxes_gone;
    Area result_fraction;             // where the result fraction is written in WHITE
    std::vector<Area> flood_targets;  // the cell or box each flood of a right run fills, in order

    Area box(int k) const { return column_box(box_left, box_right, box_top, k); }
};

const Question question_1{
    .name = "ask_question_1",
    .routine = ask_question_1,
    .prompts = {"What is the numerator?", "What is 7/5 - 3/5?", "What is 5 - 2?"},
    .answers = {"7", "4/5", "3"},
    .columns = {40, 40, 40},
    .numerator_x = 418,
    .cells_erased = 3,
    .boxes_erased = 2,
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
    .flood_targets =
        {// The picture: the boxes, then the two fifths beside them.
         column_box(75, 145, 52, 0),
         column_box(75, 145, 52, 1),
         column_box(75, 145, 52, 2),
         column_box(75, 145, 52, 3),
         column_box(75, 145, 52, 4),
         column_box(75, 145, 52, 5),
         {178, 52, 192, 88},
         {192, 52, 206, 88},
         // Three fifths taken away, then two wholes.
         {192, 52, 206, 88},
         {178, 52, 192, 88},
         {131, 52, 145, 88},
         column_box(75, 145, 52, 5),
         column_box(75, 145, 52, 4)},
};

const Question question_2{
    .name = "ask_question_2",
    .routine = ask_question_2,
    .prompts = {"What is the numerator?", "What is 11/8 - 5/8?", "What is 4 - 3?",
                "Simplify your MIXED NUMBER ANSWER."},
    .answers = {"11", "6/8", "1", "1 3/4"},
    .columns = {40, 40, 40, 60},
    .numerator_x = 415,
    .cells_erased = 5,
    .boxes_erased = 3,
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
    .flood_targets =
        {// The picture: the boxes, then the three eighths beside them.
         column_box(75, 147, 52, 0),
         column_box(75, 147, 52, 1),
         column_box(75, 147, 52, 2),
         column_box(75, 147, 52, 3),
         column_box(75, 147, 52, 4),
         {178, 52, 195, 70},
         {195, 52, 213, 70},
         {213, 52, 231, 70},
         // Five eighths taken away, then three wholes.
         {213, 52, 231, 70},
         {195, 52, 213, 70},
         {178, 52, 195, 70},
         {129, 52, 147, 70},
         {129, 70, 147, 88},
         column_box(75, 147, 52, 4),
         column_box(75, 147, 52, 3),
         column_box(75, 147, 52, 2)},
};

const Question question_3{
    .name = "ask_question_3",
    .routine = ask_question_3,
    .prompts = {"What is the numerator?", "What is 17/12 - 7/12?", "What is 5 - 3?",
                "What is your MIXED NUMBER ANSWER?"},
    .answers = {"17", "10/12", "2", "2 5/6"},
    .columns = {40, 40, 55, 55},
    .numerator_x = 413,
    .cells_erased = 7,
    .boxes_erased = 3,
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
    .flood_targets =
        {// The picture: the five twelfths beside the column first, then the boxes.
         {179, 51, 190, 69},
         {190, 51, 201, 69},
         {201, 51, 212, 69},
         {179, 69, 190, 87},
         {190, 69, 201, 87},
         column_box(76, 143, 51, 0),
         column_box(76, 143, 51, 1),
         column_box(76, 143, 51, 2),
         column_box(76, 143, 51, 3),
         column_box(76, 143, 51, 4),
         column_box(76, 143, 51, 5),
         // Seven twelfths taken away, then three wholes.
         {201, 51, 212, 69},
         {190, 51, 201, 69},
         {190, 69, 201, 87},
         {179, 51, 190, 69},
         {179, 69, 190, 87},
         {131, 51, 143, 69},
         {131, 69, 143, 87},
         column_box(76, 143, 51, 5),
         column_box(76, 143, 51, 4),
         column_box(76, 143, 51, 3)},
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

// One way through a question: right up to `wrong_stage` and `typed` there (0: right throughout).
struct AnswerPath {
    const Question* question;
    std::size_t wrong_stage;
    std::string typed;
};

void PrintTo(const AnswerPath& path, std::ostream* out) {
    *out << path.question->name << ", wrong at stage " << path.wrong_stage << " with \""
         << path.typed << "\"";
}

class Question1To3AnswerPaths : public ::testing::TestWithParam<AnswerPath> {};

// What the pupil sees for each way of answering: how far the asking goes, the mark, the
// counters, the erasing that happened, the typed numerator drawn in the slot in any case.
TEST_P(Question1To3AnswerPaths, end_with_their_mark_and_ask_nothing_after_a_wrong_answer) {
    const AnswerPath& path = GetParam();
    const Question& question = *path.question;
    const bool right = path.wrong_stage == 0;
    const std::size_t stages_asked = right ? question.answers.size() : path.wrong_stage;
    const ScreenRun run =
        run_screen(question.routine, right ? keys_all_right(question)
                                           : keys_wrong_at(question, path.wrong_stage, path.typed));
    ASSERT_EQ(run.status, 0);

    EXPECT_EQ(correct_count, right ? 1 : 0);
    EXPECT_EQ(tried_count, 1);
    EXPECT_EQ(run.has_line("outtextxy 210 380 \"CORRECT\""), right);
    EXPECT_EQ(run.has_line("outtextxy 500 100 \"NO!\""), !right);
    EXPECT_EQ(run.has_line("outtextxy 460 140 \"WRONG\""), !right);

    // Each stage asked prompts once, reads at its column; nothing is asked after a wrong answer.
    const auto prompts = run.lines_starting("outtextxy 0 0 ");
    ASSERT_EQ(prompts.size(), stages_asked);
    ASSERT_EQ(run.count_lines_starting("gets "), stages_asked);
    for (std::size_t i = 0; i < stages_asked; ++i) {
        EXPECT_EQ(run.trace[prompts[i] - 1], "outtextxy 0 0 \"" + question.prompts[i] + "\"");
        EXPECT_EQ(run.trace[prompts[i]], "gotoxy " + std::to_string(question.columns[i]) + " 1");
    }

    const std::string numerator = path.wrong_stage == 1 ? path.typed : question.answers[0];
    EXPECT_TRUE(run.has_line("outtextxy " + std::to_string(question.numerator_x) + " 100 \"" +
                             numerator + "\""));
    EXPECT_EQ(run.count_line("outtextxy 500 100 \"O.K.\""), stages_asked > 1 ? 2u : 0u);

    // Erasing: the cells once the numerator is right, the boxes once the fraction difference is.
    const auto reads = run.lines_starting("gets ");
    const std::size_t end = run.trace.size() + 1;
    EXPECT_EQ(run.count_lines_between("floodfill ", reads[0], stages_asked > 1 ? reads[1] : end),
              stages_asked > 1 ? std::size_t(question.cells_erased) : 0u);
    if (stages_asked > 1) {
        EXPECT_EQ(run.count_lines_between("floodfill ", reads[1], end),
                  stages_asked > 2 ? std::size_t(question.boxes_erased) : 0u);
    }

    // The echo of a wrong answer is gone from the strip while "NO!" and "WRONG" show.
    if (!right) {
        EXPECT_TRUE(all_of_colour(run.frames.at(run.lines_starting("delay 2000").back()),
                                  prompt_strip, BLACK));
    }
}

std::vector<AnswerPath> answer_paths() {
    return {
        {&question_1, 0, ""},       {&question_1, 1, "8"},       {&question_1, 1, " 7"},
        {&question_1, 1, "7 "},     {&question_1, 2, "4/10"},    {&question_1, 3, ""},
        {&question_2, 0, ""},       {&question_2, 1, "3"},       {&question_2, 2, "3/4"},
        {&question_2, 3, "2"},      {&question_2, 4, "7/4"},     {&question_2, 4, "1 6/8"},
        {&question_2, 4, "1  3/4"}, {&question_2, 4, " 1 3/4"},  {&question_2, 4, "1 3/4 "},
        {&question_3, 0, ""},       {&question_3, 1, "12"},      {&question_3, 2, "5/6"},
        {&question_3, 3, "3"},      {&question_3, 4, "2 10/12"}, {&question_3, 4, "2 5/6 "},
    };
}

std::string path_name(const ::testing::TestParamInfo<AnswerPath>& info) {
    std::string name = std::string(info.param.question->name).substr(4) + "_";
    if (info.param.wrong_stage == 0) return name + "all_right";
    name += "stage_" + std::to_string(info.param.wrong_stage) + "_typed_";
    if (info.param.typed.empty()) return name + "nothing";
    for (char c : info.param.typed) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Questions1To3, Question1To3AnswerPaths, ::testing::ValuesIn(answer_paths()),
                         path_name);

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

// Every flood of a right run fills exactly the inside of its cell or box: the WHITE dividing
// lines and the edges left standing hold it, and nothing of the cell is missed.
TEST(Questions1To3, every_flood_fills_just_its_cell_or_box) {
    for (const Question* question : all_questions) {
        SCOPED_TRACE(question->name);
        const ScreenRun run = run_screen(question->routine, keys_all_right(*question));
        ASSERT_EQ(run.floods.size(), question->flood_targets.size());
        for (std::size_t i = 0; i < run.floods.size(); ++i) {
            const auto& flood = run.floods[i];
            const Area target = question->flood_targets[i];
            SCOPED_TRACE(flood.event);
            EXPECT_EQ(flood.left, target.left + 1);
            EXPECT_EQ(flood.top, target.top + 1);
            EXPECT_EQ(flood.right, target.right - 1);
            EXPECT_EQ(flood.bottom, target.bottom - 1);
            EXPECT_EQ(flood.changed,
                      (target.right - target.left - 1) * (target.bottom - target.top - 1));
        }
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

// ESC at the closing pause ends the lesson with status 1; nothing is drawn after the key.
TEST(Questions1To3, escape_at_the_closing_pause_ends_the_lesson) {
    for (const Question* question : all_questions) {
        SCOPED_TRACE(question->name);
        std::string keys = keys_all_right(*question);
        keys.back() = '\x1b';
        const ScreenRun run = run_screen(question->routine, keys);
        EXPECT_EQ(run.status, 1);
        ASSERT_GE(run.trace.size(), 3u);
        EXPECT_EQ(run.trace[run.trace.size() - 3], "getch 27");
        EXPECT_EQ(run.trace[run.trace.size() - 2], "closegraph");
        EXPECT_EQ(run.trace.back(), "exit 1");
    }
}

}  // namespace
