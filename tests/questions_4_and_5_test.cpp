// Questions 4 (4 5/8 - 1 7/8) and 5 (6 2/5 - 1 4/5): what the picture shows as cells and boxes
// are taken away, and where the typed answers stand. What all ten questions share is in
// question_answer_paths_test.cpp.
#include <gtest/gtest.h>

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

// A grid of cells whose outlines and dividing lines lie on the given x's and y's: every line
// WHITE along the whole grid, every cell inside LIGHTRED.
void expect_red_cells(const PixelBuffer& frame, std::vector<int> xs, std::vector<int> ys,
                      const std::string& what) {
    for (int x : xs)
        EXPECT_TRUE(all_of_colour(frame, {x, ys.front(), x, ys.back()}, WHITE))
            << what << " outline";
    for (int y : ys)
        EXPECT_TRUE(all_of_colour(frame, {xs.front(), y, xs.back(), y}, WHITE))
            << what << " outline";
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j)
            EXPECT_TRUE(all_of_colour(frame, Area{xs[i], ys[j], xs[i + 1], ys[j + 1]}.inside(),
                                      LIGHTRED))
                << what << " cell";
}

const std::string q4_right = "13\n6/8\n2\n2 3/4\n";
const std::string q5_right = "7\n3/5\n4\n";

// ---- What the picture keeps ---------------------------------------------------------------

// O.K. shows with the numerator prompt and its echo (from x = 312) still in the strip; the
// fraction question is up through every one of the erase steps and read only after the last.
void expect_prompts_up_while_animating(const ScreenRun& run, std::size_t erase_steps) {
    const PixelBuffer& flash = run.frame_before("delay 2000");
    EXPECT_TRUE(has_colour(flash, {0, 0, 150, 16}, WHITE)) << "numerator prompt during O.K.";
    EXPECT_TRUE(has_colour(flash, {312, 0, 340, 16}, WHITE)) << "numerator echo during O.K.";
    for (std::size_t step = 0; step < erase_steps; ++step)
        EXPECT_TRUE(has_colour(run.frame_before("delay 800", step), {0, 0, 150, 16}, WHITE))
            << "fraction prompt at erase step " << step + 1;
    const std::size_t last_erase_wait = run.lines_starting("delay 800").at(erase_steps - 1);
    EXPECT_GT(run.lines_starting("gets ").at(1), last_erase_wait);
}

TEST(Question4, seven_eighths_go_before_the_fraction_answer_is_read) {
    const ScreenRun run = run_screen(ask_question_4, q4_right + "k");

    // Before the whole eight cells show, beside five fraction cells.
    const PixelBuffer& asked = run.frame_before("gets", 0);
    expect_red_cells(asked, {75, 93, 111, 129, 144}, {52, 68, 88}, "borrowed box in eighths");
    expect_red_cells(asked, {185, 202, 220}, {70, 88}, "lower fraction cells");
    expect_red_cells(asked, {185, 202, 220, 237}, {52, 70}, "upper fraction cells");

    expect_prompts_up_while_animating(run, 7);
    const PixelBuffer& erased = run.frame_before("gets", 1);
    // Nothing of the fraction cells or the fourth column is left; columns 1 to 3 are whole.
    EXPECT_TRUE(all_of_colour(erased, {130, 52, 237, 88}, BLACK)) << "taken-away cells";
    expect_red_cells(erased, {75, 93, 111, 129}, {52, 68, 88}, "six eighths left");

    // Box 3, the subtrahend's whole, leaves no trace; boxes 1 and 2 stay whole.
    const PixelBuffer& last = run.frame_before("getch");
    EXPECT_TRUE(all_of_colour(last, {75, 202, 144, 238}, BLACK)) << "box 3";
    expect_red_cells(last, {75, 144}, {102, 138}, "box 1");
    expect_red_cells(last, {75, 144}, {152, 188}, "box 2");
    expect_red_cells(last, {75, 93, 111, 129}, {52, 68, 88}, "six eighths at the end");
}

TEST(Question4, a_wrong_numerator_is_drawn_where_the_question_mark_was) {
    const ScreenRun run = run_screen(ask_question_4, "12\nk");
    EXPECT_TRUE(run.has_line("outtextxy 414 90 \"12\""));
    const Area slot{414, 90, 438, 122};
    const PixelBuffer& asked = run.frame_before("gets");
    const PixelBuffer& marked = run.frame_before("delay 2000");
    EXPECT_TRUE(has_colour(marked, slot, WHITE));
    EXPECT_FALSE(unchanged(asked, marked, slot)) << "the \"?\" is still there";
}

TEST(Question4, the_typed_whole_stands_in_the_result_row) {
    const ScreenRun run = run_screen(ask_question_4, q4_right + "k");
    EXPECT_TRUE(run.has_line("outtextxy 377 295 \"2\""));
    EXPECT_TRUE(has_colour(run.frame_before("getch"), {377, 295, 400, 330}, WHITE));
}

TEST(Question5, a_wrong_numerator_leaves_the_question_mark_in_place) {
    const ScreenRun run = run_screen(ask_question_5, "8\nk");
    const Area slot{415, 90, 438, 122};
    const PixelBuffer& asked = run.frame_before("gets");
    const PixelBuffer& last = run.frame_before("getch");
    EXPECT_TRUE(has_colour(asked, slot, WHITE)) << "no \"?\" to begin with";
    EXPECT_TRUE(unchanged(asked, last, slot)) << "the answer slot changed";
}

TEST(Question5, four_fifths_go_before_the_fraction_answer_is_read_then_box_5) {
    const ScreenRun run = run_screen(ask_question_5, q5_right + "k");

    const PixelBuffer& asked = run.frame_before("gets", 0);
    expect_red_cells(asked, {76, 90, 104, 118, 132, 146}, {51, 87}, "borrowed box in fifths");
    expect_red_cells(asked, {179, 193, 207}, {51, 87}, "fraction cells");

    expect_prompts_up_while_animating(run, 4);
    const PixelBuffer& erased = run.frame_before("gets", 1);
    EXPECT_TRUE(all_of_colour(erased, {119, 51, 207, 87}, BLACK)) << "taken-away cells";
    expect_red_cells(erased, {76, 90, 104, 118}, {51, 87}, "three fifths left");

    const PixelBuffer& last = run.frame_before("getch");
    EXPECT_TRUE(all_of_colour(last, {76, 376, 146, 412}, BLACK)) << "box 5";
    for (int k = 1; k <= 4; ++k)
        expect_red_cells(last, {76, 146}, {51 + 65 * k, 87 + 65 * k}, "box " + std::to_string(k));
    expect_red_cells(last, {76, 90, 104, 118}, {51, 87}, "three fifths at the end");
}

TEST(Question5, a_wrong_fraction_keeps_the_cells_taken_and_the_copied_subtrahend) {
    const ScreenRun run = run_screen(ask_question_5, "7\n4/5\nk");
    const PixelBuffer& last = run.frame_before("getch");
    EXPECT_TRUE(all_of_colour(last, {119, 51, 207, 87}, BLACK)) << "taken-away cells";
    expect_red_cells(last, {76, 90, 104, 118}, {51, 87}, "three fifths left");
    expect_red_cells(last, {76, 146}, {376, 412}, "box 5 not yet taken");
    EXPECT_TRUE(all_of_colour(last, {367, 262, 452, 262}, WHITE))
        << "right part of the result bar";
    EXPECT_TRUE(has_colour(last, {377, 200, 400, 240}, WHITE)) << "copied whole 1";
}

}  // namespace
