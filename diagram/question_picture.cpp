/*
 * Draws a question's opening picture from its numbers and a layout, lists the cells and boxes that
 * a subtraction removes or leaves, and erases them one at a time. The lists are built from the
 * same layout as the drawing, so a cell is recognised by its exact rectangle. StandingPicture
 * starts from the full minuend and shrinks with each erase, so what one erase draws over depends
 * on those before it. It keeps rectangles and nothing else: the ring and the connector are unknown
 * to it.
 */
#include "diagram/question_picture.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "diagram/erase_step.h"
#include "diagram/picture.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

namespace {

// Right-hand columns first, top before bottom: the order of every erasing in the lesson.
std::vector<Cell> right_to_left(std::vector<Cell> cells) {
    // The left edge picks the column and the top breaks ties within it, so fraction cells at x 178
    // and 192 come out as 192, 178.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.left != b.left ? a.left > b.left : a.top < b.top;
    });
    return cells;
}

// A corner passes both tests and a pixel inside passes neither; cells that meet on a line both
// hold its pixels.
bool on_outline(const Cell& cell, int x, int y) {
    const bool across = x >= cell.left && x <= cell.right;
    const bool down = y >= cell.top && y <= cell.bottom;
    return (across && (y == cell.top || y == cell.bottom)) ||
           (down && (x == cell.left || x == cell.right));
}

}  // namespace

void draw_question_picture(const MixedSubtraction& sum, const QuestionLayout& layout) {
    // The boxes and the cells beside the top one, outlined, then filled; the top box is cut
    // only after its fill, so that every cell of it stays LIGHTRED.
    clearviewport();
    setcolor(WHITE);
    // The WHITE outlines must be closed before a flood starts, since each flood spreads until it
    // meets WHITE.
    outline_box_column(layout.box_left, layout.box_right, layout.box_top, layout.pitch, sum.whole);
    for (const Cell& cell : layout.fraction_cells)
        rectangle(cell.left, cell.top, cell.right, cell.bottom);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fill_box_column(layout.box_flood.x, layout.box_flood.y, layout.pitch, sum.whole);
    // This 36 is the box height in outline_box_column(); the cuts end on the bottom outline only
    // while the two agree.
    const int box_bottom = layout.box_top + 36;
    for (int x : layout.box_cuts) line(x, layout.box_top, x, box_bottom);
    if (layout.box_row_line)
        line(layout.box_left, *layout.box_row_line, layout.box_right, *layout.box_row_line);
    for (const Cell& cell : layout.fraction_cells)
        floodfill((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2, WHITE);

    // W n/d = (W-1) ?/d above w m/d = w m/d, in WHITE from the picture.
    const int d = sum.denominator;
    set_numeral_style();
    print_at(250, 100, "%d", sum.whole);
    print_at(330, 108, "=");
    print_at(376, 100, "%d", sum.regrouped_whole());
    print_at(250, 204, "%d", sum.subtrahend_whole);
    print_at(330, 211, "=");
    print_at(374, 204, "%d", sum.subtrahend_whole);
    set_label_style();
    print_at(layout.minuend_numerator_x, 98, "%d", sum.numerator);
    print_at(layout.minuend_denominator_x, 130, "%d", d);
    line(290, 125, 305, 125);
    print_at(layout.regrouped_denominator_x, 130, "%d", d);
    line(416, 125, 432, 125);
    print_at(layout.subtrahend_numerator_x, 202, "%d", sum.subtrahend_numerator);
    print_at(layout.subtrahend_denominator_x, 237, "%d", d);
    line(290, 230, 305, 230);
    print_at(layout.repeated_numerator_x, 202, "%d", sum.subtrahend_numerator);
    print_at(layout.repeated_denominator_x, 234, "%d", d);
    line(416, 230, 432, 230);
    setcolor(layout.result_bar_colour);
    line(242, 276, 321, 276);
    line(364, 276, 448, 276);

    // The borrowing: the "?" of the regrouped numerator, the ring and its connector.
    setcolor(LIGHTGREEN);
    print_at(418, 100, "?");
    draw_borrow_ring(127, 35);
    // The ring's right edge is at 145 + 127 = 272, where the connector leaves it; a new x radius
    // needs a new start here.
    draw_connector(272, 415, 96);
}

// Joins the two ordered lists and keeps the first m, which needs at least m cells in them, as
// resize() would otherwise add all-zero rectangles. For 6 2/5 - 2 3/5 on the derived layout the
// left edges are 192, 178, then 131: both fraction cells, then the borrowed box's last.
std::vector<Cell> cells_taken_away(const MixedSubtraction& sum, const QuestionLayout& layout) {
    std::vector<Cell> order = right_to_left(layout.fraction_cells);
    const std::vector<Cell> box = right_to_left(borrowed_box_cells(layout));
    order.insert(order.end(), box.begin(), box.end());
    order.resize(static_cast<std::size_t>(sum.subtrahend_numerator));
    return order;
}

std::vector<Cell> boxes_taken_away(const MixedSubtraction& sum, const QuestionLayout& layout) {
    std::vector<Cell> boxes;
    // With W = 6 and w = 2, k runs 5, 4; box 0 stays out as long as w is less than W.
    for (int k = sum.whole - 1; k >= sum.whole - sum.subtrahend_whole; --k)
        boxes.push_back(whole_box(layout, k));
    return boxes;
}

std::vector<Cell> cells_left(const MixedSubtraction& sum, const QuestionLayout& layout) {
    const std::vector<Cell> taken = cells_taken_away(sum, layout);
    std::vector<Cell> left = borrowed_box_cells(layout);
    left.insert(left.end(), layout.fraction_cells.begin(), layout.fraction_cells.end());
    // Matching by equality works because both lists take their coordinates from the same layout; 7
    // cells less 3 taken leave 4 for 6 2/5 - 2 3/5.
    std::erase_if(left, [&taken](const Cell& cell) {
        return std::find(taken.begin(), taken.end(), cell) != taken.end();
    });
    return left;
}

std::vector<Cell> wholes_left(const MixedSubtraction& sum, const QuestionLayout& layout) {
    std::vector<Cell> boxes;
    // Box 0 is skipped because its cells are counted by cells_left(); W = 6 and w = 2 give boxes 1
    // to 3.
    for (int k = 1; k < sum.whole - sum.subtrahend_whole; ++k) boxes.push_back(whole_box(layout, k));
    return boxes;
}

StandingPicture::StandingPicture(const MixedSubtraction& sum, const QuestionLayout& layout)
    : standing_(borrowed_box_cells(layout)) {
    // The top box is entered as its cells, not as a whole, so that a cut between two of them stays
    // until both are gone.
    standing_.insert(standing_.end(), layout.fraction_cells.begin(), layout.fraction_cells.end());
    for (int k = 1; k < sum.whole; ++k) standing_.push_back(whole_box(layout, k));
}

bool StandingPicture::held_by_others(int x, int y, const Cell& going) const {
    return std::any_of(standing_.begin(), standing_.end(), [&](const Cell& other) {
        return !(other == going) && on_outline(other, x, y);
    });
}

// Walks the outline pixel by pixel. With the box's last fifth (131,52)-(145,88) going and its left
// neighbour standing, the line x = 131 is held, so the runs are the top and bottom from 132 to 145
// and the whole right edge.
void StandingPicture::erase(const Cell& cell) {
    // Each edge in turn (top, right, bottom, left), cut into the runs of pixels that are free.
    const Segment edges[] = {{cell.left, cell.top, cell.right, cell.top},
                             {cell.right, cell.top, cell.right, cell.bottom},
                             {cell.right, cell.bottom, cell.left, cell.bottom},
                             {cell.left, cell.bottom, cell.left, cell.top}};
    std::vector<Segment> free_runs;
    bool all_free = true;
    for (const Segment& edge : edges) {
        const int dx = (edge.x2 > edge.x1) - (edge.x2 < edge.x1);
        const int dy = (edge.y2 > edge.y1) - (edge.y2 < edge.y1);
        const int steps = std::max(std::abs(edge.x2 - edge.x1), std::abs(edge.y2 - edge.y1));
        // A run starts afresh on each edge, so that it stays a straight line and never turns a
        // corner.
        std::optional<Segment> run;
        for (int i = 0; i <= steps; ++i) {
            const int x = edge.x1 + i * dx, y = edge.y1 + i * dy;
            if (held_by_others(x, y, cell)) {
                all_free = false;
                if (run) free_runs.push_back(*run);
                run.reset();
            } else if (run) {
                run->x2 = x;
                run->y2 = y;
            } else {
                run = Segment{x, y, x, y};
            }
        }
        if (run) free_runs.push_back(*run);
    }
    const int flood_x = (cell.left + cell.right) / 2, flood_y = (cell.top + cell.bottom) / 2;
    if (all_free)
        erase_whole(flood_x, flood_y, cell.left, cell.top, cell.right, cell.bottom);
    else
        erase_cell(flood_x, flood_y, free_runs);
    // Once dropped, the cell holds no pixels, so the neighbour that goes next also takes the line
    // they shared.
    standing_.erase(std::remove(standing_.begin(), standing_.end(), cell), standing_.end());
}
