#pragma once
// Where a question on the question layout puts each thing: the box column, the cuts of the
// borrowed box, the fraction cells, the labels that two digits move, the result and the
// simplified answer. A question is drawn from its numbers and one of these; the ring, the
// connector, the rows and the result bars stand where the layout always has them.
#include <optional>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "diagram/picture.h"
#include "toolkit/graphics_surface.h"

// A cell or a box: a rectangle, its outline included.
struct Cell {
    int left, top, right, bottom;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Point {
    int x, y;
};

struct QuestionLayout {
    // Box k (k = 0 at the top) is (box_left, box_top + k pitch)-(box_right, box_top + 36 + k pitch)
    // and is flooded from (box_flood.x, box_flood.y + k pitch).
    int box_left = 75, box_right = 145, box_top = 52, pitch = 64;
    Point box_flood{80, 62};
    // The borrowed box's vertical cuts, drawn in this order over the filled box, and the line
    // across it that makes two rows, when it has two.
    std::vector<int> box_cuts{};
    std::optional<int> box_row_line = std::nullopt;
    std::vector<Cell> fraction_cells{};

    // The labels that stand a little left when they have two digits.
    int minuend_numerator_x = 292, minuend_denominator_x = 292;
    int regrouped_denominator_x = 418;
    int subtrahend_numerator_x = 292, subtrahend_denominator_x = 292;
    int repeated_numerator_x = 418, repeated_denominator_x = 418;
    int typed_numerator_x = 418;
    int result_numerator_x = 418, result_denominator_x = 418;
    Point result_whole{373, 307};
    int result_bar_colour = WHITE;

    int whole_difference_column = 40;
    Point equals{449, 305}, simplified_whole{485, 307};
    Point simplified_numerator{514, 307}, simplified_denominator{514, 336};
    Segment simplified_bar{514, 332, 530, 332};
};

// The layout the rules of the ten questions give for `sum`: six boxes' column at (75,52) with
// pitch 64; the borrowed box in equal columns (two rows of d/2 for 8, 10 and 12, one row
// else: 9 and 11 cannot make two equal rows, and one row keeps every cell the same size);
// the fraction cells of the same size from x 178, in two rows like the box (the upper row the
// longer); two-digit labels 4 pixels left of the single digits' place.
QuestionLayout derived_layout(const MixedSubtraction& sum);

// The borrowed box's cells as its outline and cuts make them, left to right, the upper row's
// before the lower's.
std::vector<Cell> borrowed_box_cells(const QuestionLayout&);
// Box k of the column.
Cell whole_box(const QuestionLayout&, int k);
// Round the fraction left under the result bar, one or two digits over the denominator.
Cell result_fraction(const QuestionLayout&);
