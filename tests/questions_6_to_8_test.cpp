// Questions 6 to 8 as the pupil meets them: what the erasing leaves of the picture, where the
// echo of an answer stands and when it goes. What all ten questions share (each way of
// answering, ESC at the closing pause, every flood fill) is in question_answer_paths_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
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
using testing_support::closed_outline;
using testing_support::has_colour;
using testing_support::run_screen;
using testing_support::ScreenRun;
using toolkit::PixelBuffer;

const Area prompt_strip{0, 0, 639, 30};
// Where an answer typed at column 40 or 55 echoes: the top text row, from x = 312.
const Area echo_row{312, 0, 639, 15};

std::string typed(const std::vector<std::string>& answers) {
    std::string keys;
    for (const std::string& answer : answers) keys += answer + "\n";
    return keys;
}

const std::vector<std::string> question_6_right = {"11", "4/8", "2", "2 1/2"};
const std::vector<std::string> question_7_right = {"7", "2/6", "2", "2 1/3"};
const std::vector<std::string> question_8_right = {"9", "6/7", "2"};

// ---------------------------------------------------------------------------------------------
// The pictures: what the erase runs leave, where the answers echo and when the echo goes.

struct Picture {
    const char* question;
    void (*routine)();
    std::vector<std::string> right_answers;
    int box_count;
    int box_right;
    std::vector<int> cell_lines;      // the borrowed box's vertical lines, then its right edge
    bool two_rows;                    // eighths lie in two rows split at y = 69
    int cells_left;                   // borrowed-box columns that stay
    std::vector<Area> fraction_cells;
    std::vector<int> answer_columns;
    std::size_t waits_in_cell_run;
    bool echo_stays_through_the_wait;  // after the fraction difference is drawn
    int result_bar_colour;

    Area box(int k) const { return {76, 51 + 64 * k, box_right, 87 + 64 * k}; }
    Area fraction_area() const {
        Area area = fraction_cells.front();
        for (const Area& cell : fraction_cells) {
            area.right = std::max(area.right, cell.right);
            area.bottom = std::max(area.bottom, cell.bottom);
        }
        return area;
    }
    // The cells of the borrowed box once it is divided, column by column from the left.
    std::vector<Area> borrowed_cells() const {
        std::vector<Area> cells;
        for (std::size_t i = 0; i + 1 < cell_lines.size(); ++i) {
            if (two_rows) {
                cells.push_back({cell_lines[i], 51, cell_lines[i + 1], 69});
                cells.push_back({cell_lines[i], 69, cell_lines[i + 1], 87});
            } else {
                cells.push_back({cell_lines[i], 51, cell_lines[i + 1], 87});
            }
        }
        return cells;
    }
    std::vector<Area> kept_cells() const {
        std::vector<Area> cells = borrowed_cells();
        cells.resize(cells_left * (two_rows ? 2 : 1));
        return cells;
    }
    int kept_right() const { return cell_lines[cells_left]; }
};

void PrintTo(const Picture& picture, std::ostream* out) {
    *out << "question " << picture.question;
}

class Question6To8Pictures : public ::testing::TestWithParam<Picture> {};

// Remaining cells keep closed WHITE outlines round LIGHTRED; nothing of the erased ones is
// left, not even their edges.
void expect_borrowed_box_after_the_cell_run(const Picture& picture, const PixelBuffer& frame) {
    for (const Area& cell : picture.kept_cells()) {
        EXPECT_TRUE(closed_outline(frame, cell, WHITE)) << "kept cell " << cell;
        EXPECT_TRUE(all_of_colour(frame, cell.inside(), LIGHTRED)) << "kept cell " << cell;
    }
    const Area erased{picture.kept_right() + 1, 51, picture.box_right, 87};
    EXPECT_TRUE(all_of_colour(frame, erased, BLACK)) << "right of x = " << picture.kept_right();
    EXPECT_TRUE(all_of_colour(frame, picture.fraction_area(), BLACK)) << "fraction cells";
}

void expect_whole_boxes(const Picture& picture, const PixelBuffer& frame, int standing) {
    for (int k = 1; k < picture.box_count; ++k) {
        if (k < standing) {
            EXPECT_TRUE(closed_outline(frame, picture.box(k), WHITE)) << "box " << k;
            EXPECT_TRUE(all_of_colour(frame, picture.box(k).inside(), LIGHTRED)) << "box " << k;
        } else {
            EXPECT_TRUE(all_of_colour(frame, picture.box(k), BLACK)) << "box " << k;
        }
    }
}

TEST_P(Question6To8Pictures, erase_runs_leave_the_difference_standing) {
    const Picture& picture = GetParam();
    const ScreenRun run = run_screen(picture.routine, typed(picture.right_answers) + "k");
    ASSERT_EQ(run.status, 0);

    // Before the numerator: every box and fraction cell whole and red, result bars drawn.
    const PixelBuffer& asked = run.frame_before("gets ", 0);
    for (const Area& cell : picture.borrowed_cells())
        EXPECT_TRUE(all_of_colour(asked, cell.inside(), LIGHTRED)) << "borrowed cell " << cell;
    expect_whole_boxes(picture, asked, picture.box_count);
    EXPECT_EQ(asked.at(280, 276), picture.result_bar_colour);
    EXPECT_EQ(asked.at(400, 276), picture.result_bar_colour);

    // While the fraction difference is typed: the subtrahend's fraction is gone.
    expect_borrowed_box_after_the_cell_run(picture, run.frame_before("gets ", 1));
    expect_whole_boxes(picture, run.frame_before("gets ", 1), picture.box_count);

    // While the whole difference is typed: the subtrahend's wholes are gone too.
    const PixelBuffer& wholes_asked = run.frame_before("gets ", 2);
    expect_borrowed_box_after_the_cell_run(picture, wholes_asked);
    expect_whole_boxes(picture, wholes_asked, 3);
}

TEST_P(Question6To8Pictures, a_wrong_difference_keeps_every_box_and_draws_no_result) {
    const Picture& picture = GetParam();
    const ScreenRun run =
        run_screen(picture.routine, typed({picture.right_answers[0], "0/0"}) + "k");
    ASSERT_EQ(run.status, 0);
    // The second long wait is the one under "NO!" and "WRONG"; the first was the O.K.
    const PixelBuffer& marked = run.frame_before("delay 2000", 1);
    expect_borrowed_box_after_the_cell_run(picture, marked);
    expect_whole_boxes(picture, marked, picture.box_count);
    EXPECT_TRUE(all_of_colour(marked, Area{364, 280, 560, 360}, BLACK)) << "result row";
}

TEST_P(Question6To8Pictures, answers_echo_at_their_columns_and_go_when_the_strip_is_cleared) {
    const Picture& picture = GetParam();
    const ScreenRun run = run_screen(picture.routine, typed(picture.right_answers) + "k");
    ASSERT_EQ(run.status, 0);

    std::vector<int> columns;
    for (std::size_t line : run.lines_starting("gotoxy ")) {
        std::istringstream event(run.trace[line - 1]);
        std::string name;
        int column = 0, row = 0;
        event >> name >> column >> row;
        EXPECT_EQ(row, 1);
        columns.push_back(column);
    }
    EXPECT_EQ(columns, picture.answer_columns);

    // Every cell erased in the first run waits 800 ms after it, but for question 8's last.
    const auto reads = run.lines_starting("gets ");
    EXPECT_EQ(run.count_lines_between("delay 800", reads[0], reads[1]), picture.waits_in_cell_run);

    // The wait between the result fraction and the first box erased: is the echo of the
    // fraction difference still there?
    const auto waits = run.lines_starting("delay 800");
    const auto first_after = std::find_if(waits.begin(), waits.end(),
                                          [&](std::size_t line) { return line > reads[1]; });
    ASSERT_NE(first_after, waits.end());
    const PixelBuffer& waiting = run.frames.at(*first_after);
    EXPECT_TRUE(has_colour(waiting, Area{415, 300, 440, 360}, WHITE)) << "result fraction drawn";
    if (picture.echo_stays_through_the_wait) {
        EXPECT_TRUE(has_colour(waiting, echo_row, WHITE));
    } else {
        EXPECT_TRUE(all_of_colour(waiting, prompt_strip, BLACK));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions6To8, Question6To8Pictures,
    ::testing::Values(
        // Eighths in two rows; columns 1 and 2 (four eighths) stay.
        Picture{"6", ask_question_6, question_6_right, 5, 144, {76, 93, 110, 127, 144}, true, 2,
                {{179, 51, 196, 69}, {196, 51, 213, 69}, {179, 69, 196, 87}},
                {40, 40, 55, 55}, 7, false, WHITE},
        // Sixths; cells 1 and 2 stay.
        Picture{"7", ask_question_7, question_7_right, 5, 142, {76, 87, 98, 109, 120, 131, 142},
                false, 2, {{179, 51, 190, 87}}, {40, 40, 40, 55}, 5, true, WHITE},
        // Sevenths; cells 1 to 6 stay.
        Picture{"8", ask_question_8, question_8_right, 4, 139,
                {76, 85, 94, 103, 112, 121, 130, 139}, false, 6,
                {{179, 51, 188, 87}, {188, 51, 197, 87}}, {40, 40, 40}, 2, true, LIGHTGREEN}),
    [](const ::testing::TestParamInfo<Picture>& info) {
        return "question_" + std::string(info.param.question);
    });

}  // namespace
