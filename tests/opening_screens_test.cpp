// The title and the introduction: what the pupil sees at their pause, and ESC there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/opening/opening_screens.h"
#include "support/screen_run.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/text_styles.h"

using testing_support::run_screen;
using testing_support::ScreenRun;
using toolkit::PixelBuffer;

namespace {

const std::string pause_line = "outtextxy 75 450 \"Press any key to continue or ESC to exit.\"";

struct OpeningScreen {
    const char* name;
    void (*routine)();
};

const OpeningScreen opening_screens[] = {
    {"show_title", show_title},
    {"show_introduction", show_introduction},
};

// The label style's line advance, as the text cursor moves by it.
int label_line_advance() {
    static int advance = 0;
    run_screen([] { set_label_style(); advance = textheight("H") + 2; }, "");
    return advance;
}

// Off the surface counts as BLACK, as a pixel read there does.
int colour_at(const PixelBuffer& frame, int x, int y) {
    return PixelBuffer::contains(x, y) ? frame.at(x, y) : static_cast<int>(BLACK);
}

int line_number_of(const ScreenRun& run, const std::string& line) {
    const auto found = std::find(run.trace.begin(), run.trace.end(), line);
    return found == run.trace.end() ? 0 : static_cast<int>(found - run.trace.begin()) + 1;
}

}  // namespace

// Each screen draws its whole page at once: no wait anywhere, and after the key nothing but the
// pause message's own erasure, so the page at the pause is the whole page.
TEST(OpeningScreens, page_is_complete_at_the_pause_without_waits) {
    for (const auto& screen : opening_screens) {
        SCOPED_TRACE(screen.name);
        const ScreenRun run = run_screen(screen.routine, "k");
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.count_lines_starting("delay"), 0u);
        const auto keys = run.lines_starting("getch");
        ASSERT_EQ(keys.size(), 1u);
        const std::vector<std::string> after_key(run.trace.begin() + keys[0], run.trace.end());
        EXPECT_EQ(after_key, (std::vector<std::string>{"setcolor 0", pause_line, "clearviewport",
                                                       "closegraph", "exit 0"}));
    }
}

TEST(OpeningScreens, escape_at_the_pause_ends_with_status_1_and_draws_nothing_more) {
    for (const auto& screen : opening_screens) {
        SCOPED_TRACE(screen.name);
        const ScreenRun run = run_screen(screen.routine, "\x1b");
        EXPECT_EQ(run.status, 1);
        const auto keys = run.lines_starting("getch");
        ASSERT_EQ(keys.size(), 1u);
        const std::vector<std::string> after_key(run.trace.begin() + keys[0] - 1, run.trace.end());
        EXPECT_EQ(after_key, (std::vector<std::string>{"getch 27", "closegraph", "exit 1"}));
    }
}

TEST(TitleScreen, yellow_words_are_all_printed_before_the_first_red_one) {
    const ScreenRun run = run_screen(show_title, "k");
    const int yellow = line_number_of(run, "setcolor 14");
    const int red = line_number_of(run, "setcolor 12");
    ASSERT_GT(yellow, 0);
    ASSERT_GT(red, yellow);
    const std::vector<std::string> yellow_words = {
        "outtextxy 61 95 \"SUBTRACTING\"", "outtextxy 100 175 \"FRACTIONS\"",
        "outtextxy 217 248 \"with\"", "outtextxy 120 332 \"BORROWING\""};
    const std::vector<std::string> red_words = {
        "outtextxy 56 100 \"SUBTRACTING\"", "outtextxy 95 180 \"FRACTIONS\"",
        "outtextxy 212 253 \"with\"", "outtextxy 115 337 \"BORROWING\""};
    for (const auto& word : yellow_words) {
        const int at = line_number_of(run, word);
        EXPECT_TRUE(at > yellow && at < red) << word << " at trace line " << at;
    }
    for (const auto& word : red_words) EXPECT_GT(line_number_of(run, word), red) << word;
}

// The red copy is the yellow one moved 5 left and 5 down and drawn in front of it. So every
// YELLOW pixel still showing has a LIGHTRED twin at (-5, +5), and every LIGHTRED pixel stands
// at (-5, +5) from a pixel the yellow copy drew (now YELLOW, or LIGHTRED where the red copy
// covers it). Drawn the other way round, yellow would show on the overlaps and break the first.
TEST(TitleScreen, red_words_are_their_yellow_shadow_moved_left_5_and_down_5) {
    const PixelBuffer frame = run_screen(show_title, "k").frame_before("getch");
    int yellow = 0, red = 0;
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 640; ++x) {
            const int colour = frame.at(x, y);
            if (colour == YELLOW) {
                ++yellow;
                ASSERT_EQ(colour_at(frame, x - 5, y + 5), LIGHTRED) << "twin of YELLOW (" << x << "," << y << ")";
            } else if (colour == LIGHTRED) {
                ++red;
                const int shadow = colour_at(frame, x + 5, y - 5);
                ASSERT_TRUE(shadow == YELLOW || shadow == LIGHTRED)
                    << "shadow of LIGHTRED (" << x << "," << y << ") is colour " << shadow;
            } else {
                ASSERT_EQ(colour, BLACK) << "(" << x << "," << y << ")";
            }
        }
    EXPECT_GT(yellow, 1000);
    EXPECT_GT(red, yellow);
}

// Under the figure the cursor has moved on from its denominator row at y 221, one line
// advance per line; the page's fixed rows (30, 100) leave room for an advance of 23 at most.
TEST(IntroductionScreen, explanation_lines_follow_the_denominator_row) {
    const int a = label_line_advance();
    ASSERT_GT(a, 2);
    EXPECT_LE(a, 23);
    const ScreenRun run = run_screen(show_introduction, "k");
    const char* const lines[] = {"In the 1st example we divide by 2/2 or 1",
                                 "In the 2nd example we divide by 5/5 or 1",
                                 "In the 3rd example we divide by 2/2 or 1"};
    for (int k = 1; k <= 3; ++k) {
        const std::string expected = "outtextxy 0 " + std::to_string(221 + k * a) + " \"" +
                                     lines[k - 1] + "\"";
        EXPECT_GT(line_number_of(run, expected), 0) << expected;
    }
}

// Six division signs, a dot over a bar over a dot with a black row between, and one equals
// sign per simplification: two lines with black between them.
TEST(IntroductionScreen, figure_shows_six_division_signs_and_three_equals_signs) {
    const PixelBuffer page = run_screen(show_introduction, "k").frame_before("getch");
    struct DivisionSign { int x, top; };
    const DivisionSign division_signs[] = {{188, 206}, {188, 231}, {309, 207},
                                           {309, 231}, {447, 205}, {447, 231}};
    for (const auto& sign : division_signs) {
        SCOPED_TRACE("division sign at x " + std::to_string(sign.x) + ", y " +
                     std::to_string(sign.top));
        EXPECT_EQ(page.at(sign.x, sign.top), WHITE);
        EXPECT_EQ(page.at(sign.x, sign.top + 1), BLACK);
        for (int x = sign.x - 3; x <= sign.x + 3; ++x) EXPECT_EQ(page.at(x, sign.top + 2), WHITE) << x;
        EXPECT_EQ(page.at(sign.x, sign.top + 3), BLACK);
        EXPECT_EQ(page.at(sign.x, sign.top + 4), WHITE);
    }
    struct EqualsSign { int left, right, upper, lower; };
    const EqualsSign equals_signs[] = {{215, 222, 218, 221}, {336, 343, 219, 222},
                                       {474, 482, 218, 222}};
    for (const auto& sign : equals_signs) {
        SCOPED_TRACE("equals sign at x " + std::to_string(sign.left));
        for (int x = sign.left; x <= sign.right; ++x) {
            EXPECT_EQ(page.at(x, sign.upper), WHITE) << x;
            EXPECT_EQ(page.at(x, sign.lower), WHITE) << x;
            for (int y = sign.upper + 1; y < sign.lower; ++y) EXPECT_EQ(page.at(x, y), BLACK) << x << "," << y;
        }
    }
}

// The figure's numerals are one text per row, placed for the label font's widths: each
// numerator and denominator must be centred over or under its own fraction bar.
TEST(IntroductionScreen, figure_numerals_stand_over_and_under_their_bars) {
    const PixelBuffer page = run_screen(show_introduction, "k").frame_before("getch");
    struct Bar { int left, right; };
    const Bar bars[] = {{172, 181}, {197, 206}, {234, 241}, {286, 302}, {318, 326},
                        {353, 361}, {424, 440}, {455, 465}, {491, 500}};
    struct Row { const char* name; int top, bottom; };
    // The denominator row stops short of the explanation line printed under it.
    const Row rows[] = {{"numerator", 195, 216}, {"denominator", 221, 238}};
    for (const auto& bar : bars)
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " of the bar at x " + std::to_string(bar.left));
            EXPECT_EQ(page.at(bar.left, 220), WHITE);
            EXPECT_EQ(page.at(bar.right, 220), WHITE);
            // Ink a few pixels either side of the bar still belongs to its numeral, not to the
            // division and equals signs beside it.
            int ink_left = 640, ink_right = -1;
            for (int y = row.top; y <= row.bottom; ++y)
                for (int x = bar.left - 3; x <= bar.right + 3; ++x)
                    if (page.at(x, y) == WHITE) {
                        ink_left = std::min(ink_left, x);
                        ink_right = std::max(ink_right, x);
                    }
            ASSERT_GE(ink_right, 0) << "no numeral";
            const int centre = (ink_left + ink_right) / 2;
            EXPECT_GE(centre, bar.left);
            EXPECT_LE(centre, bar.right);
        }
}
