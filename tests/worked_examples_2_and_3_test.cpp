// Worked examples 2 (6 1/6 - 3 5/6) and 3 (6 1/3 - 2 2/3) as the pupil sees them: what each
// erase run takes away and what it leaves, flood fills held by their outlines, where the
// prompt strip is empty, and ESC at every pause.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "screens/examples/worked_examples.h"
#include "support/frame_checks.h"
#include "support/screen_run.h"
#include "toolkit/graphics_surface.h"

namespace {

using testing_support::all_of_colour;
using testing_support::Area;
using testing_support::has_colour;
using testing_support::only_colours;
using testing_support::run_screen;
using testing_support::ScreenRun;
using testing_support::unchanged;
using toolkit::PixelBuffer;

struct Example {
    const char* name;
    void (*show)();
    int pauses;
};

const Example example_2{"example 2", show_example_2, 6};
const Example example_3{"example 3", show_example_3, 5};

// A key at every pause, so the example runs to its end.
ScreenRun run_to_end(const Example& example) {
    const ScreenRun screen = run_screen(example.show, std::string(example.pauses, ' '));
    EXPECT_EQ(screen.status, 0);
    return screen;
}

constexpr Area prompt_strip{0, 0, 639, 30};

// The card opening each example: its title alone, in YELLOW, from (190,220) for the one 2000 ms
// wait, and gone again before the picture is drawn.
TEST(WorkedExamples2And3, TitleCardShowsOnlyTheYellowTitleAndIsClearedBeforeThePicture) {
    for (const Example& example : {example_2, example_3}) {
        SCOPED_TRACE(example.name);
        const ScreenRun screen = run_to_end(example);
        ASSERT_EQ(screen.count_lines_starting("delay 2000"), 1u);
        const PixelBuffer& card = screen.frame_before("delay 2000");
        EXPECT_TRUE(all_of_colour(card, {0, 0, 639, 219}, BLACK));
        EXPECT_TRUE(all_of_colour(card, {0, 220, 189, 479}, BLACK));
        EXPECT_TRUE(all_of_colour(card, {190, 300, 639, 479}, BLACK));
        EXPECT_TRUE(only_colours(card, {190, 220, 639, 299}, {BLACK, YELLOW}));
        EXPECT_TRUE(has_colour(card, {190, 220, 639, 299}, YELLOW));

        EXPECT_FALSE(has_colour(screen.frame_before("getch"), {0, 0, 639, 479}, YELLOW))
            << "the card is still there at the first pause";
    }
}

// The borrowed box after the fraction has been taken away:
//   left   inner  kept
//   |######|######|        kept cells LIGHTRED inside WHITE lines,
//   |######|######|        everything right of `kept` and the lone fraction cell BLACK
struct FractionRun {
    Example example;
    std::size_t last_erase_wait;  // which "delay 800" follows the last fraction step, from 0
    Area fraction_cell;
    int inner, kept, box_right;
};

const FractionRun fraction_runs[] = {
    {example_2, 4, {178, 52, 190, 88}, 87, 99, 147},
    {example_3, 1, {178, 52, 200, 88}, 98, 120, 144},
};

TEST(WorkedExamples2And3, TakingTheFractionLeavesTheKeptCellsOfTheBorrowedBoxClosed) {
    for (const FractionRun& run : fraction_runs) {
        SCOPED_TRACE(run.example.name);
        const ScreenRun screen = run_to_end(run.example);
        const PixelBuffer& frame = screen.frame_before("delay 800", run.last_erase_wait);

        EXPECT_TRUE(all_of_colour(frame, run.fraction_cell, BLACK));
        EXPECT_TRUE(all_of_colour(frame, {run.kept + 1, 52, run.box_right, 88}, BLACK));
        EXPECT_TRUE(all_of_colour(frame, {76, 53, run.inner - 1, 87}, LIGHTRED));
        EXPECT_TRUE(all_of_colour(frame, {run.inner + 1, 53, run.kept - 1, 87}, LIGHTRED));
        for (int x : {75, run.inner, run.kept}) EXPECT_TRUE(all_of_colour(frame, {x, 52, x, 88}, WHITE));
        for (int y : {52, 88}) EXPECT_TRUE(all_of_colour(frame, {75, y, run.kept, y}, WHITE));
    }
}

// The whole boxes of the subtrahend go from the bottom up; the boxes above them and what is
// left of the borrowed box stay exactly as they were at the pause before.
struct WholesRun {
    Example example;
    std::size_t pause_before;     // which pause comes just before the run, from 0
    std::size_t last_erase_wait;  // which "delay 800" follows the last box, from 0
    std::vector<Area> gone;
    Area kept;
};

const WholesRun wholes_runs[] = {
    {example_2, 3, 7,
     {{75, 244, 147, 280}, {75, 308, 147, 344}, {75, 372, 147, 408}}, {75, 52, 147, 216}},
    {example_3, 3, 3, {{75, 312, 144, 348}, {75, 377, 144, 413}},
     {75, 52, 144, 283}},
};

TEST(WorkedExamples2And3, TakingTheWholesBlacksOutTheBottomBoxesOutlinesIncluded) {
    for (const WholesRun& run : wholes_runs) {
        SCOPED_TRACE(run.example.name);
        const ScreenRun screen = run_to_end(run.example);
        const PixelBuffer& before = screen.frame_before("getch", run.pause_before);
        const PixelBuffer& after = screen.frame_before("delay 800", run.last_erase_wait);

        for (const Area& box : run.gone) EXPECT_TRUE(all_of_colour(after, box, BLACK));
        EXPECT_TRUE(unchanged(before, after, run.kept));
    }
}

// Each flood, in the order the pupil sees them, and the cell or box whose outline must hold it.
struct FloodTargets {
    Example example;
    std::vector<Area> targets;
};

std::vector<Area> box_column(int right, int pitch, std::initializer_list<int> boxes) {
    std::vector<Area> areas;
    for (int k : boxes) areas.push_back({75, 52 + k * pitch, right, 88 + k * pitch});
    return areas;
}

std::vector<Area> joined(std::initializer_list<std::vector<Area>> parts) {
    std::vector<Area> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const FloodTargets flood_targets[] = {
    {example_2,
     joined({{{178, 52, 190, 88}},
             box_column(147, 64, {0, 1, 2, 3, 4, 5}),
             {{178, 52, 190, 88}, {135, 52, 147, 88}, {123, 52, 135, 88}, {111, 52, 123, 88},
              {99, 52, 111, 88}},
             box_column(147, 64, {5, 4, 3})})},
    {example_3,
     joined({{{178, 52, 200, 88}},
             box_column(144, 65, {0, 1, 2, 3, 4, 5}),
             {{178, 52, 200, 88}, {120, 52, 144, 88}},
             box_column(144, 65, {5, 4})})},
};

TEST(WorkedExamples2And3, EveryFloodFillStaysInsideTheOutlineOfItsCellOrBox) {
    for (const FloodTargets& run : flood_targets) {
        SCOPED_TRACE(run.example.name);
        const ScreenRun screen = run_to_end(run.example);
        ASSERT_EQ(screen.floods.size(), run.targets.size());
        for (std::size_t i = 0; i < run.targets.size(); ++i) {
            const auto& flood = screen.floods[i];
            const Area& cell = run.targets[i];
            SCOPED_TRACE(testing::Message() << flood.event << " in " << cell);
            EXPECT_GT(flood.changed, 0);
            EXPECT_GT(flood.left, cell.left);
            EXPECT_GT(flood.top, cell.top);
            EXPECT_LT(flood.right, cell.right);
            EXPECT_LT(flood.bottom, cell.bottom);
        }
    }
}

// Whether a sentence shows at each pause and during the erase runs: example 2 keeps one up
// throughout, example 3 clears it before the pause after borrowing, and after its own pause.
struct PromptStrip {
    Example example;
    std::vector<bool> sentence_at_pause;
    bool sentence_while_erasing;
};

const PromptStrip prompt_strips[] = {
    {example_2, {true, true, true, true, true, true}, true},
    {example_3, {true, false, true, true, false}, false},
};

TEST(WorkedExamples2And3, PromptStripShowsASentenceOnlyWhereTheExampleLeavesOne) {
    for (const PromptStrip& run : prompt_strips) {
        SCOPED_TRACE(run.example.name);
        const ScreenRun screen = run_to_end(run.example);
        ASSERT_EQ(screen.count_lines_starting("getch"), run.sentence_at_pause.size());
        for (std::size_t i = 0; i < run.sentence_at_pause.size(); ++i)
            EXPECT_EQ(has_colour(screen.frame_before("getch", i), prompt_strip, WHITE),
                      run.sentence_at_pause[i])
                << "at pause " << i + 1;
        const std::size_t erase_waits = screen.count_lines_starting("delay 800");
        ASSERT_GT(erase_waits, 0u);
        for (std::size_t i = 0; i < erase_waits; ++i)
            EXPECT_EQ(has_colour(screen.frame_before("delay 800", i), prompt_strip, WHITE),
                      run.sentence_while_erasing)
                << "at erase wait " << i + 1;
    }
}

TEST(WorkedExamples2And3, EscAtAnyPauseEndsWithStatusOneAndNothingDrawnAfter) {
    for (const Example& example : {example_2, example_3})
        for (int pause = 0; pause < example.pauses; ++pause) {
            SCOPED_TRACE(std::string(example.name) + ", ESC at pause " + std::to_string(pause + 1));
            const ScreenRun screen = run_screen(example.show, std::string(pause, ' ') + "\x1b");
            EXPECT_EQ(screen.status, 1);
            const auto reads = screen.lines_starting("getch");
            ASSERT_EQ(reads.size(), std::size_t(pause + 1));
            const std::vector<std::string> after_esc(screen.trace.begin() + reads.back(),
                                                     screen.trace.end());
            EXPECT_EQ(screen.trace[reads.back() - 1], "getch 27");
            EXPECT_EQ(after_esc, (std::vector<std::string>{"closegraph", "exit 1"}));
        }
}

}  // namespace
