// Questions 9 (6 3/10 - 3 7/10) and 10 (6 1/4 - 2 3/4): the results each stage answered right
// draws, the borrowed box after its cells are taken away, and the echo of the fraction
// difference. What all ten questions share is in question_answer_paths_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
using toolkit::PixelBuffer;

// Trace line numbers (from 1) of the events starting with `prefix`; past the end when absent.
std::size_t nth_line(const ScreenRun& run, const std::string& prefix, std::size_t nth) {
    const auto lines = run.lines_starting(prefix);
    return nth < lines.size() ? lines[nth] : run.trace.size() + 1;
}

const Area prompt_strip{0, 0, 639, 30};
// Where the boxes of either column stand (question 10's reach x = 147).
Area box_area(int k) { return {75, 51 + 64 * k, 147, 87 + 64 * k}; }

// Each stage answered right draws its result, and each erase step and the result fraction
// are followed by a wait; at the closing pause the boxes not taken away stand red and the
// others left no trace. Right throughout, then wrong at each stage in turn.
TEST(Questions9And10, each_stage_answered_right_draws_its_result_and_the_boxes_left_stand) {
    struct Run {
        void (*question)();
        const char* keys;
        int stages_right;
    };
    const Run runs[] = {
        {ask_question_9, "13\n6/10\n2\n2 3/5\nk", 4},   {ask_question_9, "13 \nk", 0},
        {ask_question_9, "13\n3/5\nk", 1},                {ask_question_9, "13\n6/10\n3\nk", 2},
        {ask_question_9, "13\n6/10\n2\n2 6/10\nk", 3},  {ask_question_10, "5\n2/4\n3\n3 1/2\nk", 4},
        {ask_question_10, " 5\nk", 0},                    {ask_question_10, "5\n1/2\nk", 1},
        {ask_question_10, "5\n2/4\n2\nk", 2},            {ask_question_10, "5\n2/4\n3\n\nk", 3},
    };
    for (const Run& path : runs) {
        SCOPED_TRACE(testing::PrintToString(path.keys));
        const ScreenRun run = run_screen(path.question, path.keys);
        ASSERT_EQ(run.status, 0);
        const std::size_t erase_steps = run.count_lines_between("floodfill ", nth_line(run, "gets ", 0),
                                                                run.trace.size() + 1);
        EXPECT_EQ(run.count_lines_starting("delay 800"), erase_steps + (path.stages_right >= 2 ? 1 : 0));
        EXPECT_EQ(run.count_lines_starting("outtextxy 418 308 "), path.stages_right >= 2 ? 1u : 0u);
        EXPECT_EQ(run.count_lines_starting("outtextxy 373 307 "), path.stages_right >= 3 ? 1u : 0u);
        EXPECT_EQ(run.count_lines_starting("outtextxy 449 305 "), path.stages_right >= 4 ? 1u : 0u);

        const int boxes_taken = path.stages_right >= 2 ? (path.question == ask_question_9 ? 3 : 2) : 0;
        const PixelBuffer& at_pause = run.frame_before("getch");
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE("box " + std::to_string(k));
            if (k < 6 - boxes_taken)
                EXPECT_EQ(at_pause.at(80, 62 + 64 * k), LIGHTRED);
            else
                EXPECT_TRUE(all_of_colour(at_pause, box_area(k), BLACK));
        }
    }
}

// Each question answered right throughout.
const struct RightRun {
    const char* name;
    void (*question)();
    const char* keys;
} right_runs[] = {
    {"ask_question_9", ask_question_9, "13\n6/10\n2\n2 3/5\nk"},
    {"ask_question_10", ask_question_10, "5\n2/4\n3\n3 1/2\nk"},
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

TEST(Questions9And10, replay_tool_runs_each_by_name) {
    for (const RightRun& right : right_runs) {
        const auto run =
            testing_support::run_replay(right.keys, std::string("--screen ") + right.name);
        EXPECT_EQ(run.status, 0) << right.name << ": " << run.error_output;
        EXPECT_TRUE(run.has_line("outtextxy 210 380 \"CORRECT\"")) << right.name;
    }
}

}  // namespace
