// What every one of the lesson's ten questions shares, as tables over all ten: each way of
// answering (right throughout, wrong at each stage with the near misses a pupil types), ESC at
// the closing pause, and every flood fill of a right run filling exactly its cell or box.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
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
using testing_support::run_screen;
using testing_support::ScreenRun;
using testing_support::unchanged;
using toolkit::PixelBuffer;

const Area prompt_strip{0, 0, 639, 30};
const Area answer_slot{415, 90, 438, 122};

// Box k of a column with pitch 64, as every question's boxes lie.
Area column_box(int left, int right, int top, int k) {
    return {left, top + 64 * k, right, top + 36 + 64 * k};
}

// A flood whose point lies on a dividing line, and which so fills nothing.
constexpr std::nullopt_t on_a_line = std::nullopt;

struct Question {
    const char* name;
    void (*routine)();
    std::vector<std::string> right_answers;
    std::size_t cells_erased;  // after a right numerator: fraction cells and the borrowed box's
    std::size_t boxes_erased;  // after a right fraction difference
    // The colour the typed numerator stands in where the "?" was; none for question 5, whose
    // own tests say what its slot shows.
    std::optional<int> numerator_colour;
    // The outline whose inside each flood of a right run fills, in the order of the floods.
    std::vector<std::optional<Area>> flood_outlines;
};

const Question questions[] = {
    {"question_1", ask_question_1, {"7", "4/5", "3"}, 3, 2, LIGHTGREEN,
     {// The picture: the boxes, then the two fifths beside them.
      column_box(75, 145, 52, 0), column_box(75, 145, 52, 1), column_box(75, 145, 52, 2),
      column_box(75, 145, 52, 3), column_box(75, 145, 52, 4), column_box(75, 145, 52, 5),
      Area{178, 52, 192, 88}, Area{192, 52, 206, 88},
      // Three fifths taken away, then two wholes.
      Area{192, 52, 206, 88}, Area{178, 52, 192, 88}, Area{131, 52, 145, 88},
      column_box(75, 145, 52, 5), column_box(75, 145, 52, 4)}},
    {"question_2", ask_question_2, {"11", "6/8", "1", "1 3/4"}, 5, 3, LIGHTGREEN,
     {// The picture: the boxes, then the three eighths beside them.
      column_box(75, 147, 52, 0), column_box(75, 147, 52, 1), column_box(75, 147, 52, 2),
      column_box(75, 147, 52, 3), column_box(75, 147, 52, 4),
      Area{178, 52, 195, 70}, Area{195, 52, 213, 70}, Area{213, 52, 231, 70},
      // Five eighths taken away, then three wholes.
      Area{213, 52, 231, 70}, Area{195, 52, 213, 70}, Area{178, 52, 195, 70},
      Area{129, 52, 147, 70}, Area{129, 70, 147, 88},
      column_box(75, 147, 52, 4), column_box(75, 147, 52, 3), column_box(75, 147, 52, 2)}},
    {"question_3", ask_question_3, {"17", "10/12", "2", "2 5/6"}, 7, 3, LIGHTGREEN,
     {// The picture: the five twelfths beside the column first, then the boxes.
      Area{179, 51, 190, 69}, Area{190, 51, 201, 69}, Area{201, 51, 212, 69},
      Area{179, 69, 190, 87}, Area{190, 69, 201, 87},
      column_box(76, 143, 51, 0), column_box(76, 143, 51, 1), column_box(76, 143, 51, 2),
      column_box(76, 143, 51, 3), column_box(76, 143, 51, 4), column_box(76, 143, 51, 5),
      // Seven twelfths taken away, then three wholes.
      Area{201, 51, 212, 69}, Area{190, 51, 201, 69}, Area{190, 69, 201, 87},
      Area{179, 51, 190, 69}, Area{179, 69, 190, 87}, Area{131, 51, 143, 69},
      Area{131, 69, 143, 87},
      column_box(76, 143, 51, 5), column_box(76, 143, 51, 4), column_box(76, 143, 51, 3)}},
    {"question_4", ask_question_4, {"13", "6/8", "2", "2 3/4"}, 7, 1, WHITE,
     {// The picture: four boxes 50 apart, then the five eighths beside them.
      Area{75, 52, 144, 88}, Area{75, 102, 144, 138}, Area{75, 152, 144, 188},
      Area{75, 202, 144, 238},
      Area{185, 52, 202, 70}, Area{202, 52, 220, 70}, Area{220, 52, 237, 70},
      Area{202, 70, 220, 88}, Area{185, 70, 202, 88},
      // Seven eighths taken away, then one whole.
      Area{220, 52, 237, 70}, Area{202, 52, 220, 70}, Area{202, 70, 220, 88},
      Area{185, 52, 202, 70}, Area{185, 70, 202, 88}, Area{129, 52, 144, 68},
      Area{129, 68, 144, 88}, Area{75, 202, 144, 238}}},
    {"question_5", ask_question_5, {"7", "3/5", "4"}, 4, 1, std::nullopt,
     {// The picture: six boxes 65 apart, then the two fifths beside them.
      Area{76, 51, 146, 87}, Area{76, 116, 146, 152}, Area{76, 181, 146, 217},
      Area{76, 246, 146, 282}, Area{76, 311, 146, 347}, Area{76, 376, 146, 412},
      Area{193, 51, 207, 87}, Area{179, 51, 193, 87},
      // Four fifths taken away, then one whole.
      Area{193, 51, 207, 87}, Area{179, 51, 193, 87}, Area{132, 51, 146, 87},
      Area{118, 51, 132, 87}, Area{76, 376, 146, 412}}},
    {"question_6", ask_question_6, {"11", "4/8", "2", "2 1/2"}, 7, 2, LIGHTGREEN,
     {// The picture: the three eighths beside the column (two points fall on the line between
      // the first two), then the boxes.
      Area{179, 51, 196, 69}, on_a_line, Area{196, 51, 213, 69}, Area{179, 69, 196, 87},
      on_a_line,
      column_box(76, 144, 51, 0), column_box(76, 144, 51, 1), column_box(76, 144, 51, 2),
      column_box(76, 144, 51, 3), column_box(76, 144, 51, 4),
      // Seven eighths taken away, then two wholes.
      Area{196, 51, 213, 69}, Area{179, 51, 196, 69}, Area{179, 69, 196, 87},
      Area{127, 51, 144, 69}, Area{127, 69, 144, 87}, Area{110, 51, 127, 69},
      Area{110, 69, 127, 87},
      column_box(76, 144, 51, 4), column_box(76, 144, 51, 3)}},
    {"question_7", ask_question_7, {"7", "2/6", "2", "2 1/3"}, 5, 2, LIGHTGREEN,
     {// The picture: the boxes, then the one sixth beside them.
      column_box(76, 142, 51, 0), column_box(76, 142, 51, 1), column_box(76, 142, 51, 2),
      column_box(76, 142, 51, 3), column_box(76, 142, 51, 4), Area{179, 51, 190, 87},
      // Five sixths taken away, then two wholes.
      Area{179, 51, 190, 87}, Area{131, 51, 142, 87}, Area{120, 51, 131, 87},
      Area{109, 51, 120, 87}, Area{98, 51, 109, 87},
      column_box(76, 142, 51, 4), column_box(76, 142, 51, 3)}},
    {"question_8", ask_question_8, {"9", "6/7", "2"}, 3, 1, LIGHTGREEN,
     {// The picture: the boxes, then the two sevenths beside them.
      column_box(76, 139, 51, 0), column_box(76, 139, 51, 1), column_box(76, 139, 51, 2),
      column_box(76, 139, 51, 3), Area{188, 51, 197, 87}, Area{179, 51, 188, 87},
      // Three sevenths taken away, then one whole.
      Area{188, 51, 197, 87}, Area{179, 51, 188, 87}, Area{130, 51, 139, 87},
      column_box(76, 139, 51, 3)}},
    {"question_9", ask_question_9, {"13", "6/10", "2", "2 3/5"}, 7, 3, LIGHTGREEN,
     {// The picture: the boxes, then the three tenths beside them.
      column_box(75, 145, 51, 0), column_box(75, 145, 51, 1), column_box(75, 145, 51, 2),
      column_box(75, 145, 51, 3), column_box(75, 145, 51, 4), column_box(75, 145, 51, 5),
      Area{192, 51, 206, 69}, Area{177, 51, 192, 69}, Area{177, 69, 192, 87},
      // Seven tenths taken away, then three wholes.
      Area{192, 51, 206, 69}, Area{177, 51, 192, 69}, Area{177, 69, 192, 87},
      Area{131, 51, 145, 69}, Area{131, 69, 145, 87}, Area{117, 51, 131, 69},
      Area{117, 69, 131, 87},
      column_box(75, 145, 51, 5), column_box(75, 145, 51, 4), column_box(75, 145, 51, 3)}},
    {"question_10", ask_question_10, {"5", "2/4", "3", "3 1/2"}, 3, 2, LIGHTGREEN,
     {// The picture: the boxes, then the one quarter beside them.
      column_box(75, 147, 51, 0), column_box(75, 147, 51, 1), column_box(75, 147, 51, 2),
      column_box(75, 147, 51, 3), column_box(75, 147, 51, 4), column_box(75, 147, 51, 5),
      Area{178, 51, 195, 87},
      // Three quarters taken away, then two wholes.
      Area{178, 51, 195, 87}, Area{129, 51, 147, 87}, Area{111, 51, 129, 87},
      column_box(75, 147, 51, 5), column_box(75, 147, 51, 4)}},
};

std::string typed(const std::vector<std::string>& answers) {
    std::string keys;
    for (const std::string& answer : answers) keys += answer + "\n";
    return keys;
}

void PrintTo(const Question& question, std::ostream* out) { *out << question.name; }

// ---- Answer paths ---------------------------------------------------------------------------

// One way through a question: the lines typed, each right but perhaps the last; no later stage
// is asked after a wrong one.
struct AnswerPath {
    int question;  // from 1
    std::vector<std::string> typed;

    const Question& asked() const { return questions[question - 1]; }
    bool right() const { return typed == asked().right_answers; }
};

void PrintTo(const AnswerPath& path, std::ostream* out) {
    *out << path.asked().name << ", typed";
    for (const std::string& answer : path.typed) *out << " \"" << answer << "\"";
}

class QuestionAnswerPaths : public ::testing::TestWithParam<AnswerPath> {};

// What the pupil sees for each way of answering: how far the asking goes, the mark, the
// counters, the erasing each right answer earns, the typed numerator where the "?" was.
TEST_P(QuestionAnswerPaths, end_with_one_mark_and_ask_nothing_after_a_wrong_answer) {
    const AnswerPath& path = GetParam();
    const Question& question = path.asked();
    const bool right = path.right();
    const ScreenRun run = run_screen(question.routine, typed(path.typed) + "k");
    ASSERT_EQ(run.status, 0);

    EXPECT_EQ(correct_count, right ? 1 : 0);
    EXPECT_EQ(tried_count, 1);
    EXPECT_EQ(run.count_line("outtextxy 210 380 \"CORRECT\""), right ? 1u : 0u);
    EXPECT_EQ(run.count_line("outtextxy 500 100 \"NO!\""), right ? 0u : 1u);
    EXPECT_EQ(run.count_line("outtextxy 460 140 \"WRONG\""), right ? 0u : 1u);

    // One prompt and one read per answer typed; O.K. shown, then taken away, after a right
    // numerator.
    const std::size_t stages_asked = path.typed.size();
    EXPECT_EQ(run.count_lines_starting("outtextxy 0 0 "), stages_asked) << "prompts shown";
    const auto reads = run.lines_starting("gets ");
    ASSERT_EQ(reads.size(), stages_asked) << "answers read";
    EXPECT_EQ(run.count_line("outtextxy 500 100 \"O.K.\""), stages_asked > 1 ? 2u : 0u);

    // Erasing: the cells once the numerator is right, the boxes once the fraction difference is.
    const std::size_t end = run.trace.size() + 1;
    const std::size_t second_read = stages_asked > 1 ? reads[1] : end;
    EXPECT_EQ(run.count_lines_between("floodfill ", reads[0], second_read),
              stages_asked > 1 ? question.cells_erased : 0u);
    EXPECT_EQ(run.count_lines_between("floodfill ", second_read, end),
              stages_asked > 2 ? question.boxes_erased : 0u);

    // At the closing pause the typed numerator stands where the "?" was.
    const PixelBuffer& at_pause = run.frame_before("getch");
    if (question.numerator_colour) {
        EXPECT_TRUE(has_colour(at_pause, answer_slot, *question.numerator_colour));
        EXPECT_FALSE(unchanged(run.frame_before("gets "), at_pause, answer_slot))
            << "the slot still shows the \"?\"";
    }

    if (right) return;
    // "NO!" and "WRONG" stand for 2000 ms over a prompt strip already cleared of the prompt
    // and of the wrong answer's echo.
    const auto long_waits = run.lines_starting("delay 2000");
    ASSERT_FALSE(long_waits.empty());
    const PixelBuffer& marked = run.frames.at(long_waits.back());
    EXPECT_TRUE(all_of_colour(marked, prompt_strip, BLACK));
    EXPECT_TRUE(has_colour(marked, Area{460, 100, 639, 200}, LIGHTRED));
}

const AnswerPath answer_paths[] = {
    {1, {"7", "4/5", "3"}},
    {1, {"8"}},
    {1, {" 7"}},
    {1, {"7 "}},
    {1, {"7", "4/10"}},
    {1, {"7", "4/5", ""}},
    {2, {"11", "6/8", "1", "1 3/4"}},
    {2, {"3"}},
    {2, {"11", "3/4"}},
    {2, {"11", "6/8", "2"}},
    {2, {"11", "6/8", "1", "7/4"}},
    {2, {"11", "6/8", "1", "1 6/8"}},
    {2, {"11", "6/8", "1", "1  3/4"}},
    {2, {"11", "6/8", "1", " 1 3/4"}},
    {2, {"11", "6/8", "1", "1 3/4 "}},
    {3, {"17", "10/12", "2", "2 5/6"}},
    {3, {"12"}},
    {3, {"17", "5/6"}},
    {3, {"17", "10/12", "3"}},
    {3, {"17", "10/12", "2", "2 10/12"}},
    {3, {"17", "10/12", "2", "2 5/6 "}},
    {4, {"13", "6/8", "2", "2 3/4"}},
    {4, {"12"}},
    {4, {" 13"}},
    {4, {"13", "3/4"}},
    {4, {"13", "6/8", "3"}},
    {4, {"13", "6/8", "2", "2 6/8"}},
    {4, {"13", "6/8", "2", "2  3/4"}},
    {5, {"7", "3/5", "4"}},
    {5, {"8"}},
    {5, {"7", "6/10"}},
    {5, {"7", "3/5 "}},
    {5, {"7", "3/5", "5"}},
    {6, {"11", "4/8", "2", "2 1/2"}},
    {6, {"11 "}},
    {6, {"11", "1/2"}},
    {6, {"11", "4/8", " 2"}},
    {6, {"11", "4/8", "2", "2 4/8"}},
    {6, {"11", "4/8", "2", "2  1/2"}},
    {7, {"7", "2/6", "2", "2 1/3"}},
    {7, {"6"}},
    {7, {"7", "1/3"}},
    {7, {"7", "2/6", "3"}},
    {7, {"7", "2/6", "2", "2 2/6"}},
    {7, {"7", "2/6", "2", "2 1/3 "}},
    {8, {"9", "6/7", "2"}},
    {8, {" 9"}},
    {8, {"9", "6/8"}},
    {8, {"9", "6/7", ""}},
    {9, {"13", "6/10", "2", "2 3/5"}},
    {9, {"13 "}},
    {9, {"13", "3/5"}},
    {9, {"13", "6/10", "3"}},
    {9, {"13", "6/10", "2", "2 6/10"}},
    {9, {"13", "6/10", "2", "2  3/5"}},
    {10, {"5", "2/4", "3", "3 1/2"}},
    {10, {" 5"}},
    {10, {"5", "1/2"}},
    {10, {"5", "2/4", "2"}},
    {10, {"5", "2/4", "3", "3 2/4"}},
    {10, {"5", "2/4", "3", ""}},
};

// "question_2_stage_4_typed__1_3_4", "question_2_all_right".
std::string path_name(const ::testing::TestParamInfo<AnswerPath>& info) {
    const AnswerPath& path = info.param;
    std::string name = std::string(path.asked().name) + "_";
    if (path.right()) return name + "all_right";
    name += "stage_" + std::to_string(path.typed.size()) + "_typed_";
    if (path.typed.back().empty()) return name + "nothing";
    for (const char c : path.typed.back()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Questions, QuestionAnswerPaths, ::testing::ValuesIn(answer_paths), path_name);

// ---- Each question answered right -----------------------------------------------------------

class EveryQuestion : public ::testing::TestWithParam<Question> {};

// ESC at the closing pause ends the lesson with status 1; nothing is drawn after the key.
TEST_P(EveryQuestion, escape_at_the_closing_pause_ends_the_lesson_with_nothing_drawn_after) {
    const Question& question = GetParam();
    const ScreenRun run = run_screen(question.routine, typed(question.right_answers) + "\x1b");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(correct_count, 1);
    const auto keys = run.lines_starting("getch ");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(run.trace[keys[0] - 1], "getch 27");
    const std::vector<std::string> after(run.trace.begin() + keys[0], run.trace.end());
    EXPECT_EQ(after, (std::vector<std::string>{"closegraph", "exit 1"}));
}

// Every flood of a right run fills exactly the inside of its cell or box: the WHITE dividing
// lines and the edges left standing hold it, and nothing of the cell is missed.
TEST_P(EveryQuestion, every_flood_fills_just_its_cell_or_box) {
    const Question& question = GetParam();
    const ScreenRun run = run_screen(question.routine, typed(question.right_answers) + "k");
    ASSERT_EQ(run.floods.size(), question.flood_outlines.size());
    for (std::size_t i = 0; i < run.floods.size(); ++i) {
        const auto& flood = run.floods[i];
        SCOPED_TRACE(flood.event);
        const std::optional<Area>& outline = question.flood_outlines[i];
        if (!outline) {
            EXPECT_EQ(flood.changed, 0);
            continue;
        }
        const Area inside = outline->inside();
        EXPECT_EQ(flood.changed, inside.pixel_count());
        EXPECT_EQ(flood.left, inside.left);
        EXPECT_EQ(flood.top, inside.top);
        EXPECT_EQ(flood.right, inside.right);
        EXPECT_EQ(flood.bottom, inside.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Questions, EveryQuestion, ::testing::ValuesIn(questions),
                         [](const ::testing::TestParamInfo<Question>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
