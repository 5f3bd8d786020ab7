// Worked example 1, 4 3/8 - 1 7/8: what each erase run leaves on the screen, that every flood
// stays inside its cell or box, and that ESC at any of the five pauses ends the lesson there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/examples/worked_examples.h"
#include "support/frame_checks.h"
#include "support/screen_run.h"
#include "toolkit/graphics_surface.h"

using testing_support::all_of_colour;
using testing_support::Area;
using testing_support::is_red_cell;
using testing_support::none_of_colours;
using testing_support::run_screen;
using toolkit::PixelBuffer;

namespace {

const std::string every_key_goes_on = "kkkkk";

}  // namespace

TEST(WorkedExample1, taking_away_seven_eighths_leaves_four_closed_red_eighths) {
    const auto run = run_screen(show_example_1, every_key_goes_on);
    // The seventh erase step has just been drawn; its wait follows.
    const PixelBuffer& frame = run.frame_before("delay 800", 6);

    EXPECT_TRUE(none_of_colours(frame, {185, 52, 220, 88}, {WHITE, LIGHTRED}))
        << "the three loose eighths are gone";
    EXPECT_TRUE(none_of_colours(frame, {112, 52, 144, 88}, {WHITE, LIGHTRED}))
        << "the top box's two right-hand columns are gone";
    // Left of x = 111 the top box keeps two columns of two eighths.
    for (Area eighth : {Area{75, 52, 93, 68}, Area{93, 52, 111, 68}, Area{75, 68, 93, 88},
                        Area{93, 68, 111, 88}}) {
        SCOPED_TRACE(testing::Message() << "eighth from (" << eighth.left << "," << eighth.top
                                        << ")");
        EXPECT_TRUE(is_red_cell(frame, eighth));
    }
}

TEST(WorkedExample1, taking_away_one_whole_clears_only_the_bottom_box) {
    const auto run = run_screen(show_example_1, every_key_goes_on);
    // The pause after the bottom box went and the whole 2 was written.
    const PixelBuffer& frame = run.frame_before("getch", 3);

    EXPECT_TRUE(all_of_colour(frame, {75, 202, 144, 238}, BLACK));
    EXPECT_TRUE(is_red_cell(frame, {75, 102, 144, 138})) << "box 1";
    EXPECT_TRUE(is_red_cell(frame, {75, 152, 144, 188})) << "box 2";
}

TEST(WorkedExample1, every_flood_fills_exactly_the_inside_of_its_cell_or_box) {
    struct Flood {
        const char* event;
        Area cell;
    };
    const Flood floods[] = {
        // The four whole boxes and the three loose eighths filled red.
        {"floodfill 85 74 15", {75, 52, 144, 88}},
        {"floodfill 85 124 15", {75, 102, 144, 138}},
        {"floodfill 85 174 15", {75, 152, 144, 188}},
        {"floodfill 85 224 15", {75, 202, 144, 238}},
        {"floodfill 194 62 15", {185, 52, 202, 70}},
        {"floodfill 212 62 15", {202, 52, 220, 70}},
        {"floodfill 194 81 15", {185, 70, 202, 88}},
        // Seven eighths taken away, each fill stopped by the WHITE lines still standing.
        {"floodfill 210 60 15", {202, 52, 220, 70}},
        {"floodfill 193 60 15", {185, 52, 202, 70}},
        {"floodfill 193 78 15", {185, 70, 202, 88}},
        {"floodfill 136 60 15", {129, 52, 144, 68}},
        {"floodfill 136 77 15", {129, 68, 144, 88}},
        {"floodfill 119 60 15", {111, 52, 129, 68}},
        {"floodfill 119 77 15", {111, 68, 129, 88}},
        // The one whole taken away.
        {"floodfill 107 216 15", {75, 202, 144, 238}},
    };
    const auto run = run_screen(show_example_1, every_key_goes_on);

    ASSERT_EQ(run.floods.size(), std::size(floods));
    for (const Flood& expected : floods) {
        SCOPED_TRACE(expected.event);
        const auto is_this_flood = [&](const auto& flood) { return flood.event == expected.event; };
        // The loose eighths are filled and erased from points that differ, so each event
        // names one flood.
        ASSERT_EQ(std::count_if(run.floods.begin(), run.floods.end(), is_this_flood), 1);
        const auto& effect = *std::find_if(run.floods.begin(), run.floods.end(), is_this_flood);
        const Area inside = expected.cell.inside();
        EXPECT_GE(effect.left, inside.left);
        EXPECT_GE(effect.top, inside.top);
        EXPECT_LE(effect.right, inside.right);
        EXPECT_LE(effect.bottom, inside.bottom);
        EXPECT_EQ(effect.changed, inside.pixel_count()) << "the whole inside changes colour";
    }
}

TEST(WorkedExample1, esc_at_any_pause_ends_there_with_status_1) {
    for (std::size_t pause = 0; pause < 5; ++pause) {
        SCOPED_TRACE(testing::Message() << "ESC at pause " << pause + 1);
        const auto run = run_screen(show_example_1, std::string(pause, 'k') + "\x1b");

        EXPECT_EQ(run.status, 1);
        const auto keys_read = run.lines_starting("getch");
        ASSERT_EQ(keys_read.size(), pause + 1);
        const std::size_t esc_line = keys_read.back();
        EXPECT_EQ(run.trace[esc_line - 1], "getch 27");
        const std::vector<std::string> after_esc(run.trace.begin() + esc_line, run.trace.end());
        EXPECT_EQ(after_esc, (std::vector<std::string>{"closegraph", "exit 1"}));
        EXPECT_TRUE(run.final_surface.pixels == run.frames.at(esc_line).pixels)
            << "nothing is drawn after ESC";
    }
}
