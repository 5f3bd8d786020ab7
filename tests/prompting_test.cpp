// The pause, typed answers, the strip clears and the marks: what each leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "lesson/score_report.h"
#include "support/screen_run.h"
#include "support/surface_fixture.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"

using testing_support::SurfaceTest;

namespace {

// The colour later lines are drawn in, found by drawing one.
int colour_of_next_line() {
    // Sets no colour of its own, so the pixel read back from the middle of the line shows what the
    // last setcolor left.
    line(600, 470, 639, 470);
    return getpixel(620, 470);
}

int colour_of_next_bar() {
    // bar() paints with the fill, not the drawing colour. The point is first set to LIGHTCYAN,
    // which no case expects, so a bar that painted nothing could not pass for a black one.
    putpixel(630, 475, LIGHTCYAN);
    bar(625, 474, 635, 476);
    return getpixel(630, 475);
}

}  // namespace

TEST_F(SurfaceTest, shared_routines_leave_their_colour_fill_and_style_behind) {
    struct Case {
        const char* name;
        void (*routine)();
        int colour;
        int fill;  // -1: the routine leaves the fill alone
        int text_height;
    };
    // A text height of -1 means that the height is not checked for that routine.
    const Case cases[] = {
        {"clear_prompt_strip", clear_prompt_strip, BLACK, BLACK, -1},
        {"clear_answer_slot", clear_answer_slot, BLACK, BLACK, -1},
        {"pause_or_quit", pause_or_quit, BLACK, -1, 20},
        {"mark_correct", mark_correct, YELLOW, -1, 40},
        {"mark_wrong", mark_wrong, LIGHTRED, -1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // None of the cases expects LIGHTCYAN as its colour, so a routine that sets no colour
        // fails. LIGHTGREEN is what the fill check expects where the routine leaves the fill
        // alone.
        setcolor(LIGHTCYAN);
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 6);
        // The key must be waiting before the call, since pause_or_quit reads one.
        type("k");
        c.routine();
        EXPECT_EQ(colour_of_next_line(), c.colour);
        EXPECT_EQ(colour_of_next_bar(), c.fill == -1 ? LIGHTGREEN : c.fill);
        if (c.text_height != -1) {
            EXPECT_EQ(textheight("H"), c.text_height);
        }
    }
}

TEST_F(SurfaceTest, the_strip_and_the_slot_are_cleared_exactly) {
    // With the whole surface WHITE first, each BLACK pixel counted below comes from one of the two
    // clears.
    setfillstyle(SOLID_FILL, WHITE);
    bar(0, 0, 639, 479);
    clear_prompt_strip();
    clear_answer_slot();
    // Both edges count: rows 0 to 30 are 31 rows, and the slot's 415 to 438 by 90 to 122 is 24 x
    // 33. The two areas do not overlap, so a total equal to their sum proves that nothing outside
    // them was cleared.
    EXPECT_EQ(count_colour(BLACK, 0, 0, 639, 30), 640 * 31);
    EXPECT_EQ(count_colour(BLACK, 415, 90, 438, 122), 24 * 33);
    EXPECT_EQ(count_colour(BLACK, 0, 0, 639, 479), 640 * 31 + 24 * 33);
}

TEST_F(SurfaceTest, answers_are_kept_exactly_as_typed) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Spaces stay, in front, inside and behind. Both \b and \x7f take back the last character, and
    // \b on an empty answer does nothing; \r and \xe9 leave no trace. The last case has no Enter
    // and ends where the input does. The literal is split after \x7f because the 5 would otherwise
    // be read as part of the escape.
    const Case cases[] = {
        {" 7\n", " 7"},        {"7 \n", "7 "},          {"1  3/4\n", "1  3/4"},
        {"\n", ""},            {"48\b9\n", "49"},       {"\b\b7\x7f" "5\n", "5"},
        {"7\r\n", "7"},        {"3\xe9/4\n", "3/4"},    {"4/5", "4/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << '"');
        type(c.typed);
        // Drops what earlier cases traced, so that front() is the first thing this read_answer
        // does.
        trace.clear();
        read_answer(40, answer_2);
        EXPECT_STREQ(answer_2, c.kept);
        EXPECT_EQ(trace.front(), "gotoxy 40 1");
    }
}

TEST_F(SurfaceTest, a_long_answer_is_cut_where_its_echo_would_leave_the_row) {
    struct Case {
        int column;
        std::size_t kept;
    };
    // The row has 80 columns: from column 40, 41 characters reach column 80, and 55 + 26 - 1 and
    // 60 + 21 - 1 give 80 as well. From column 1 the limit is 79 characters, one short of the
    // row's end.
    for (const auto& [column, kept] : {Case{40, 41}, Case{55, 26}, Case{60, 21}, Case{1, 79}}) {
        SCOPED_TRACE(column);
        type(std::string(120, '9') + "\n");
        read_answer(column, answer_4);
        EXPECT_EQ(std::string(answer_4), std::string(kept, '9'));
        // The echo stays on text row 1 and ends in the cell of the last character kept.
        const int last_cell_x = 8 * (column - 1 + static_cast<int>(kept) - 1);
        EXPECT_EQ(count_colour(WHITE, 0, 16, 639, 479), 0);
        EXPECT_GT(count_colour(WHITE, last_cell_x, 0, last_cell_x + 7, 15), 0);
        // For the first three cases the last cell starts at x 632, so this area would begin at
        // 640, off the surface. For column 1 it starts at 624, and 632 to 639 must stay empty.
        EXPECT_EQ(count_colour(WHITE, last_cell_x + 8, 0, 639, 15), 0);
        // The echo has to go before the next case, whose counts would otherwise include it.
        clearviewport();
    }
}

TEST_F(SurfaceTest, the_answer_echoes_in_white_from_its_column) {
    type("4/5\n");
    read_answer(40, answer_1);
    // Column 40 starts at x 312; three 8 x 16 cells.
    EXPECT_EQ(count_colour(WHITE, 0, 0, 311, 479), 0);
    EXPECT_GT(count_colour(WHITE, 312, 0, 335, 15), 0);
    // The Enter that ends the answer draws nothing after the third cell.
    EXPECT_EQ(count_colour(WHITE, 336, 0, 639, 479), 0);
}

TEST(Pause, escape_closes_the_surface_and_ends_with_status_1_drawing_nothing_after) {
    const auto run = testing_support::run_screen(show_score, "\x1b" "more keys");
    EXPECT_EQ(run.status, 1);
    const auto getch_lines = run.lines_starting("getch");
    ASSERT_EQ(getch_lines.size(), 1u);
    // The line numbers count from 1, so trace[n - 1] is line n itself, and begin() + n below is
    // the first line after it. The keys typed after ESC are never read: there is just one getch.
    EXPECT_EQ(run.trace[getch_lines[0] - 1], "getch 27");
    EXPECT_EQ(std::vector<std::string>(run.trace.begin() + getch_lines[0], run.trace.end()),
              (std::vector<std::string>{"closegraph", "exit 1"}));
}

TEST(Pause, any_other_key_takes_the_message_away_and_goes_on) {
    const auto run = testing_support::run_screen(show_score, "q");
    EXPECT_EQ(run.status, 0);
    // The surface as it stood when the pause began to wait, with its message still showing.
    const auto& at_pause = run.frame_before("getch");
    int white_on_pause_line = 0;
    for (int y = 450; y < 470; ++y)
        for (int x = 75; x < 639; ++x) white_on_pause_line += at_pause.at(x, y) == WHITE;
    EXPECT_GT(white_on_pause_line, 0);
    const auto& closing = run.final_surface;  // after the closing clear
    // A point inside the area where WHITE was counted above.
    EXPECT_EQ(closing.at(100, 455), BLACK);
    EXPECT_EQ(run.trace.back(), "exit 0");
}
