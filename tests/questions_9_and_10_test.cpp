// Questions 9 (6 3/10 - 3 7/10) and 10 (6 1/4 - 2 3/4): what each answer path leaves on the
// screen and in the tally, the borrowed box after its cells are taken away, and the fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "screens/questions/questions.h"
#include "support/frame_checks.h"
#include "support/replay_run.h"
#include "support/screen_run.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"

namespace {

using testing_support::all_of_colour;
using testing_support::Area;
using testing_support::has_colour;
using testing_support::is_red_cell;
using testing_support::none_of_colours;
using testing_support::run_screen;
using testing_support::ScreenRun;
using testing_support::unchanged;
using toolkit::PixelBuffer;

// Trace line numbers (from 1) of the events starting with `prefix`; past the end when absent.
std::size_t nth_line(const ScreenRun& run, const std::string& prefix, std::size_t nth) {
    const auto lines = run.lines_starting(prefix);
    return nth < lines.size() ? lines[nth] : run.trace.size() + 1;
}

const Area prompt_strip{0, 0, 639, 30};
const Area answer_slot{415, 90, 438, 122};
// Where the boxes of either column stand (question 10's reach x = 147).
Area box_area(int k) { return {75, 51 + 64 * k, 147, 87 + 64 * k}; }

struct AnswerPath {
    const char* name;
    void (*question)();
    const char* keys;  // the typed answers, then the key for the closing pause
    std::size_t stages_asked;
    bool right;
    std::size_t cells_erased;  // after the O.K. flash
    std::size_t boxes_erased;  // after the fraction difference
    int boxes_standing;        // at the closing pause
};

const AnswerPath answer_paths[] = {
    {"q9_all_right", ask_question_9, "13\n6/10\n2\n2 3/5\nk", 4, true, 7, 3, 3},
    {"q9_numerator_with_trailing_space", ask_question_9, "13 \nk", 1, false, 0, 0, 6},
    {"q9_reduced_fraction_difference", ask_question_9, "13\n3/5\nk", 2, false, 7, 0, 6},
    {"q9_wrong_wholes", ask_question_9, "13\n6/10\n3\nk", 3, false, 7, 3, 3},
    {"q9_unreduced_mixed_number", ask_question_9, "13\n6/10\n2\n2 6/10\nk", 4, false, 7, 3, 3},
    {"q9_mixed_number_with_two_spaces", ask_question_9, "13\n6/10\n2\n2  3/5\nk", 4, false, 7, 3,
     3},
    {"q10_all_right", ask_question_10, "5\n2/4\n3\n3 1/2\nk", 4, true, 3, 2, 4},
    {"q10_numerator_with_leading_space", ask_question_10, " 5\nk", 1, false, 0, 0, 6},
    {"q10_reduced_fraction_difference", ask_question_10, "5\n1/2\nk", 2, false, 3, 0, 6},
    {"q10_wrong_wholes", ask_question_10, "5\n2/4\n2\nk", 3, false, 3, 2, 4},
    {"q10_unreduced_mixed_number", ask_question_10, "5\n2/4\n3\n3 2/4\nk", 4, false, 3, 2, 4},
    {"q10_empty_mixed_number", ask_question_10, "5\n2/4\n3\n\nk", 4, false, 3, 2, 4},
};

// Names the path when a case fails, instead of the bytes of the row.
void PrintTo(const AnswerPath& path, std::ostream* out) { *out << path.name; }

class Question9And10AnswerPaths : public ::testing::TestWithParam<AnswerPath> {};

TEST_P(Question9And10AnswerPaths, end_with_one_mark_and_the_picture_as_far_as_it_got) {
    const AnswerPath& path = GetParam();
    const ScreenRun run = run_screen(path.question, path.keys);
    ASSERT_EQ(run.status, 0);

    // One mark, counted once; no prompt after a wrong answer.
    EXPECT_EQ(correct_count, path.right ? 1 : 0);
    EXPECT_EQ(tried_count, 1);
    EXPECT_EQ(run.has_line("outtextxy 210 380 \"CORRECT\""), path.right);
    EXPECT_EQ(run.has_line("outtextxy 500 100 \"NO!\""), !path.right);
    EXPECT_EQ(run.has_line("outtextxy 460 140 \"WRONG\""), !path.right);
    EXPECT_EQ(run.count_lines_starting("gets "), path.stages_asked);
    EXPECT_EQ(run.count_lines_starting("outtextxy 0 0 "), path.stages_asked);

    // The erasing that each right answer earns, and nothing more.
    const std::size_t flash = nth_line(run, "outtextxy 500 100 \"O.K.\"", 0);
    const std::size_t second_answer = nth_line(run, "gets ", 1);
    EXPECT_EQ(run.count_lines_between("floodfill ", flash, second_answer), path.cells_erased);
    EXPECT_EQ(run.count_lines_between("floodfill ", second_answer, nth_line(run, "gets ", 2)),
              path.boxes_erased);

    // The results of the stages answered right, and only those; a wait after each erase step
    // and after the result fraction.
    const std::size_t stages_right = path.right ? 4 : path.stages_asked - 1;
    EXPECT_EQ(run.count_lines_starting("delay 800"),
              path.cells_erased + path.boxes_erased + (stages_right >= 2 ? 1 : 0));
    EXPECT_EQ(run.count_lines_starting("outtextxy 418 308 "), stages_right >= 2 ? 1u : 0u);
    EXPECT_EQ(run.count_lines_starting("outtextxy 373 307 "), stages_right >= 3 ? 1u : 0u);
    EXPECT_EQ(run.count_lines_starting("outtextxy 449 305 "), stages_right >= 4 ? 1u : 0u);

    // At the closing pause: the boxes not taken away stand red, the others left no trace, and
    // the typed numerator stands in LIGHTGREEN where the "?" was.
    const PixelBuffer& at_pause = run.frame_before("getch");
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("box " + std::to_string(k));
        if (k < path.boxes_standing)
            EXPECT_EQ(at_pause.at(80, 62 + 64 * k), LIGHTRED);
        else
            EXPECT_TRUE(all_of_colour(at_pause, box_area(k), BLACK));
    }
    EXPECT_TRUE(has_colour(at_pause, answer_slot, LIGHTGREEN));
    EXPECT_FALSE(unchanged(run.frame_before("gets "), at_pause, answer_slot))
        << "the slot still shows the \"?\"";

    // "NO!" and "WRONG" show, for the last 2000 ms wait, over a prompt strip already cleared of
    // the wrong answer.
    if (!path.right) {
        const PixelBuffer& marked_wrong =
            run.frame_before("delay 2000", run.count_lines_starting("delay 2000") - 1);
        EXPECT_TRUE(all_of_colour(marked_wrong, prompt_strip, BLACK));
    }
}

INSTANTIATE_TEST_SUITE_P(Questions9And10, Question9And10AnswerPaths, ::testing::ValuesIn(answer_paths),
                         [](const auto& info) { return std::string(info.param.name); });

// Each flood point of a question and the box or cell it fills (or empties).
std::map<std::pair<int, int>, Area> question_9_regions() {
    std::map<std::pair<int, int>, Area> regions = {
        {{199, 60}, {192, 51, 206, 69}},   {{184, 60}, {177, 51, 192, 69}},
        {{184, 77}, {177, 69, 192, 87}},   {{137, 60}, {131, 51, 145, 69}},
        {{137, 77}, {131, 69, 145, 87}},   {{124, 60}, {117, 51, 131, 69}},
        {{124, 77}, {117, 69, 131, 87}},   {{105, 395}, {75, 371, 145, 407}},
        {{105, 330}, {75, 307, 145, 343}}, {{105, 260}, {75, 243, 145, 279}},
    };
    for (int k = 0; k < 6; ++k) regions[{80, 62 + 64 * k}] = {75, 51 + 64 * k, 145, 87 + 64 * k};
    return regions;
}

std::map<std::pair<int, int>, Area> question_10_regions() {
    std::map<std::pair<int, int>, Area> regions = {
        {{186, 68}, {178, 51, 195, 87}},   {{137, 66}, {129, 51, 147, 87}},
        {{120, 66}, {111, 51, 129, 87}},   {{110, 395}, {75, 371, 147, 407}},
        {{110, 330}, {75, 307, 147, 343}},
    };
    for (int k = 0; k < 6; ++k) regions[{80, 62 + 64 * k}] = {75, 51 + 64 * k, 147, 87 + 64 * k};
    return regions;
}

// Each question answered right throughout.
const struct RightRun {
    const char* name;
    void (*question)();
    const char* keys;
    std::map<std::pair<int, int>, Area> (*flood_regions)();
} right_runs[] = {
    {"ask_question_9", ask_question_9, "13\n6/10\n2\n2 3/5\nk", question_9_regions},
    {"ask_question_10", ask_question_10, "5\n2/4\n3\n3 1/2\nk", question_10_regions},
};

// Frames of a run answered right throughout. The first wait is the O.K. flash; then one wait
// follows each erase step.
const PixelBuffer& after_erase_step(const ScreenRun& run, std::size_t step) {
    return run.frame_before("delay ", step);
}

TEST(Question9, after_seven_tenths_go_six_tenths_stay_closed_by_x_117) {
    const ScreenRun run = run_screen(right_runs[0].question, right_runs[0].keys);
    const PixelBuffer& frame = after_erase_step(run, 7);
    // Box 0 (75,51)-(145,87): columns 1 to 3, two rows of tenths, stay; columns 4 and 5 go.
    //   75  89  103 117 131 145
    //   +---+---+---+
    //   |   |   |   |            51..69
    //   +---+---+---+
    //   |   |   |   |            69..87
    //   +---+---+---+
    EXPECT_TRUE(none_of_colours(frame, {118, 51, 145, 87}, {WHITE}));
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE("tenth in column " + std::to_string(column + 1) + ", row " +
                         std::to_string(row + 1));
            const int left = 75 + 14 * column, top = 51 + 18 * row;
            EXPECT_TRUE(is_red_cell(frame, {left, top, left + 14, top + 18}));
        }
    // The three loose tenths are gone without a trace.
    EXPECT_TRUE(all_of_colour(frame, {177, 51, 206, 87}, BLACK));
}

TEST(Question9, tens_stand_left_of_the_single_digits_under_the_subtrahend_and_the_result) {
    const ScreenRun run = run_screen(right_runs[0].question, right_runs[0].keys);
    std::vector<std::string> tens;
    for (const std::string& event : run.trace)
        if (event.ends_with(" \"10\"")) tens.push_back(event);
    EXPECT_EQ(tens, (std::vector<std::string>{
                        "outtextxy 288 130 \"10\"", "outtextxy 418 130 \"10\"",
                        "outtextxy 292 237 \"10\"", "outtextxy 414 234 \"10\"",
                        "outtextxy 414 338 \"10\""}));
}

TEST(Question10, after_three_quarters_go_two_quarters_stay_closed_by_x_111) {
    const ScreenRun run = run_screen(right_runs[1].question, right_runs[1].keys);
    const PixelBuffer& frame = after_erase_step(run, 3);
    EXPECT_TRUE(none_of_colours(frame, {112, 51, 147, 87}, {WHITE}));
    EXPECT_TRUE(is_red_cell(frame, {75, 51, 93, 87}));
    EXPECT_TRUE(is_red_cell(frame, {93, 51, 111, 87}));
    EXPECT_TRUE(all_of_colour(frame, {178, 51, 195, 87}, BLACK));
}

TEST(Questions9And10, fraction_difference_echo_stays_through_the_wait_and_goes_before_boxes) {
    for (const RightRun& right : right_runs) {
        SCOPED_TRACE(right.name);
        const ScreenRun run = run_screen(right.question, right.keys);
        // The waits before the fraction difference is read: the flash and the cell erasures.
        const auto waits = run.lines_starting("delay ");
        const std::size_t wait = std::count_if(waits.begin(), waits.end(), [&](std::size_t line) {
            return line < nth_line(run, "gets ", 1);
        });
        // The echo starts at column 40 of text row 1: x = 312.
        EXPECT_TRUE(has_colour(run.frame_before("delay ", wait), {312, 0, 400, 15}, WHITE));
        EXPECT_TRUE(has_colour(run.frame_before("delay ", wait), {414, 308, 440, 355}, WHITE))
            << "the result fraction is drawn before the wait";
        EXPECT_TRUE(all_of_colour(run.frame_before("delay ", wait + 1), prompt_strip, BLACK));
    }
}

TEST(Questions9And10, every_flood_stays_inside_its_box_or_cell) {
    for (const RightRun& right : right_runs) {
        const auto regions = right.flood_regions();
        const ScreenRun run = run_screen(right.question, right.keys);
        ASSERT_FALSE(run.floods.empty());
        for (const auto& flood : run.floods) {
            SCOPED_TRACE(flood.event);
            int x = 0, y = 0;
            ASSERT_EQ(std::sscanf(flood.event.c_str(), "floodfill %d %d", &x, &y), 2);
            ASSERT_TRUE(regions.count({x, y})) << "a flood point of no box or cell";
            const Area cell = regions.at({x, y});
            EXPECT_GT(flood.changed, 0);
            EXPECT_GT(flood.left, cell.left);
            EXPECT_GT(flood.top, cell.top);
            EXPECT_LT(flood.right, cell.right);
            EXPECT_LT(flood.bottom, cell.bottom);
        }
    }
}

TEST(Question10, escape_at_the_closing_pause_ends_the_program_with_nothing_drawn_after) {
    const ScreenRun run = run_screen(ask_question_10, "5\n2/4\n3\n3 1/2\n\x1b");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(correct_count, 1);
    ASSERT_GE(run.trace.size(), 3u);
    const std::vector<std::string> ending(run.trace.end() - 3, run.trace.end());
    EXPECT_EQ(ending, (std::vector<std::string>{"getch 27", "closegraph", "exit 1"}));
}

TEST(Questions9And10, replay_tool_runs_each_by_name) {
    for (const RightRun& right : right_runs) {
        const auto run =
            testing_support::run_replay(right.keys, std::string("--screen ") + right.name);
        EXPECT_EQ(run.status, 0) << right.name << ": " << run.error_output;
        EXPECT_TRUE(run.has_line("outtextxy 210 380 \"CORRECT\"")) << right.name;
    }
}

}  // namespace
