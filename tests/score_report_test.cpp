// The score report's three lines, from the tally.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/score_report.h"
#include "support/replay_run.h"
#include "support/surface_fixture.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"

using testing_support::SurfaceTest;

namespace {

// The report's lines start at x 100, so this prefix picks them out and leaves out text drawn at
// another x. rfind with position 0 tests the beginning of the line alone.
std::vector<std::string> printed_texts(const std::vector<std::string>& trace) {
    std::vector<std::string> texts;
    for (const auto& line : trace)
        if (line.rfind("outtextxy 100 ", 0) == 0) texts.push_back(line);
    return texts;
}

}  // namespace

TEST_F(SurfaceTest, the_score_report_counts_in_words_and_a_truncated_percentage) {
    struct Case {
        std::int16_t correct, tried;
        std::vector<std::string> lines;
    };
    // The noun is singular for exactly 1, and plural for 0. 2 of 3 is 66.6 percent and shows as
    // 66, so the fraction is cut off, not rounded. With 0 tried there is no percentage to work
    // out, and the third line is missing.
    const Case cases[] = {
        {0, 10,
         {"outtextxy 100 100 \"YOU GOT 0 QUESTIONS CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 10 QUESTIONS.\"",
          "outtextxy 100 180 \"YOUR PERCENT SCORE IS 0\""}},
        {1, 10,
         {"outtextxy 100 100 \"YOU GOT 1 QUESTION CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 10 QUESTIONS.\"",
          "outtextxy 100 180 \"YOUR PERCENT SCORE IS 10\""}},
        {10, 10,
         {"outtextxy 100 100 \"YOU GOT 10 QUESTIONS CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 10 QUESTIONS.\"",
          "outtextxy 100 180 \"YOUR PERCENT SCORE IS 100\""}},
        {1, 1,
         {"outtextxy 100 100 \"YOU GOT 1 QUESTION CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 1 QUESTION.\"",
          "outtextxy 100 180 \"YOUR PERCENT SCORE IS 100\""}},
        {0, 1,
         {"outtextxy 100 100 \"YOU GOT 0 QUESTIONS CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 1 QUESTION.\"",
          "outtextxy 100 180 \"YOUR PERCENT SCORE IS 0\""}},
        {2, 3,
         {"outtextxy 100 100 \"YOU GOT 2 QUESTIONS CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 3 QUESTIONS.\"",
          "outtextxy 100 180 \"YOUR PERCENT SCORE IS 66\""}},
        {0, 0,
         {"outtextxy 100 100 \"YOU GOT 0 QUESTIONS CORRECT.\"",
          "outtextxy 100 140 \"YOU TRIED 0 QUESTIONS.\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << " of " << c.tried);
        correct_count = c.correct;
        tried_count = c.tried;
        // Without this, the lines of the cases before would still be in the trace and be counted
        // again.
        trace.clear();
        // The key has to be waiting before the call, because show_score pauses for one.
        type("k");
        show_score();
        EXPECT_EQ(printed_texts(trace), c.lines);
        EXPECT_EQ(correct_count, c.correct);  // the report changes nothing
        EXPECT_EQ(tried_count, c.tried);
    }
    // The last case already leaves both counts at 0; setting them here keeps that so when cases
    // are added or reordered.
    correct_count = 0;
    tried_count = 0;
}

TEST(ScoreReport, run_on_its_own_shows_two_yellow_lines_and_no_third) {
    const auto run = testing_support::run_replay("k", "--screen show_score");
    ASSERT_EQ(run.status, 0) << run.error_output;
    // The frame at the first wait for a key, when the report is fully drawn; at(0) throws if the
    // run never paused.
    const auto at_pause = run.frame(run.lines_starting("getch").at(0));
    const auto yellow_in_rows = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < 640; ++x) n += at_pause.at(x, y) == YELLOW;
        return n;
    };
    EXPECT_GT(yellow_in_rows(100, 115), 0);
    EXPECT_GT(yellow_in_rows(140, 155), 0);
    // Together with the two bands above, these ranges cover rows 0 to 479 once each. A third line
    // at y 180 would fall in the last range.
    EXPECT_EQ(yellow_in_rows(0, 99) + yellow_in_rows(116, 139) + yellow_in_rows(156, 479), 0);
    // "YOU GOT 0 QUESTIONS CORRECT." is 28 cells of 16 pixels from x 100.
    int rightmost = 0;
    for (int y = 100; y <= 115; ++y)
        for (int x = 0; x < 640; ++x)
            if (at_pause.at(x, y) == YELLOW) rightmost = std::max(rightmost, x);
    // The 28th cell covers x 532 to 547, so the rightmost yellow pixel must lie inside the cell of
    // the full stop.
    EXPECT_GT(rightmost, 100 + 27 * 16);
    EXPECT_LT(rightmost, 100 + 28 * 16);
}
