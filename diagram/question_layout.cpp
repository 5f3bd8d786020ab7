#include "diagram/question_layout.h"

#include <algorithm>

namespace {

constexpr int box_height = 36;

bool in_two_rows(int denominator) {
    return denominator == 8 || denominator == 10 || denominator == 12;
}

// Two digits stand this much left of where one digit stands, so that they centre alike.
int place_for(int x, int number) { return number >= 10 ? x - 4 : x; }

}  // namespace

QuestionLayout derived_layout(const MixedSubtraction& sum) {
    QuestionLayout layout;
    const int d = sum.denominator;
    const int columns = in_two_rows(d) ? d / 2 : d;
    // Whole pixels per column, so that the cells are equal; the box stays about 70 wide (the
    // nearest whole number to 70 / columns, a half rounded up).
    const int width = (70 + columns / 2) / columns;
    layout.box_right = layout.box_left + columns * width;
    for (int column = 1; column < columns; ++column)
        layout.box_cuts.push_back(layout.box_left + column * width);
    const int height = in_two_rows(d) ? box_height / 2 : box_height;
    if (in_two_rows(d)) layout.box_row_line = layout.box_top + height;

    // The upper row takes the odd one out, as the lesson's pictures have it.
    const int n = sum.numerator;
    const int upper = in_two_rows(d) ? (n + 1) / 2 : n;
    for (int cell = 0; cell < n; ++cell) {
        const int column = cell < upper ? cell : cell - upper;
        const int top = layout.box_top + (cell < upper ? 0 : height);
        const int left = 178 + column * width;
        layout.fraction_cells.push_back({left, top, left + width, top + height});
    }

    layout.minuend_numerator_x = place_for(292, sum.numerator);
    layout.minuend_denominator_x = place_for(292, d);
    layout.regrouped_denominator_x = place_for(418, d);
    layout.subtrahend_numerator_x = place_for(292, sum.subtrahend_numerator);
    layout.subtrahend_denominator_x = place_for(292, d);
    layout.repeated_numerator_x = place_for(418, sum.subtrahend_numerator);
    layout.repeated_denominator_x = place_for(418, d);
    // The typed numerator goes one pixel further, as the lesson's own two-digit ones do.
    layout.typed_numerator_x = sum.regrouped_numerator() >= 10 ? 413 : 418;
    layout.result_numerator_x = place_for(418, sum.difference_numerator());
    layout.result_denominator_x = place_for(418, d);
    return layout;
}

std::vector<Cell> borrowed_box_cells(const QuestionLayout& layout) {
    std::vector<int> edges{layout.box_left, layout.box_right};
    // A cut drawn over the box's left edge makes no cell.
    for (int cut : layout.box_cuts)
        if (cut > layout.box_left && cut < layout.box_right) edges.push_back(cut);
    std::sort(edges.begin(), edges.end());
    std::vector<int> rows{layout.box_top};
    if (layout.box_row_line) rows.push_back(*layout.box_row_line);
    rows.push_back(layout.box_top + box_height);

    std::vector<Cell> cells;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        for (std::size_t column = 0; column + 1 < edges.size(); ++column)
            cells.push_back({edges[column], rows[row], edges[column + 1], rows[row + 1]});
    return cells;
}

Cell whole_box(const QuestionLayout& layout, int k) {
    const int top = layout.box_top + k * layout.pitch;
    return {layout.box_left, top, layout.box_right, top + box_height};
}

Cell result_fraction(const QuestionLayout& layout) {
    return {std::min(layout.result_numerator_x, layout.result_denominator_x), 310, 438, 354};
}
