#include "screens/questions/question_layouts.h"

#include <span>
#include <utility>

namespace {

struct LessonLayout {
    MixedSubtraction sum;
    QuestionLayout layout;
};

// Each as its question's own screen draws it; what is not named stands where the question layout has it.
std::span<const LessonLayout> lesson_layouts() {
    static const LessonLayout layouts[] = {
        // Question 1: 6 2/5 - 2 3/5.
        {{6, 2, 2, 3, 5},
         {.box_cuts = {89, 103, 117, 131},
          .fraction_cells = {{178, 52, 192, 88}, {192, 52, 206, 88}},
          .result_bar_colour = LIGHTGREEN}},
        // Question 2: 5 3/8 - 3 5/8, its eighths beside the box in one row.
        {{5, 3, 3, 5, 8},
         {.box_right = 147,
          .box_cuts = {75, 93, 111, 129},
          .box_row_line = 70,
          .fraction_cells = {{178, 52, 195, 70}, {195, 52, 213, 70}, {213, 52, 231, 70}},
          .typed_numerator_x = 415,
          .result_whole = {375, 308},
          .result_bar_colour = LIGHTGREEN,
          .equals = {450, 315},
          .simplified_whole = {490, 308},
          .simplified_numerator = {512, 308},
          .simplified_denominator = {512, 338},
          .simplified_bar = {512, 332, 522, 332}}},
        // Question 3: 6 5/12 - 3 7/12.
        {{6, 5, 3, 7, 12},
         {.box_left = 76,
          .box_right = 143,
          .box_top = 51,
          .box_cuts = {76, 87, 98, 109, 120, 131},
          .box_row_line = 69,
          .fraction_cells = {{179, 51, 190, 69}, {190, 51, 201, 69}, {201, 51, 212, 69},
                             {179, 69, 190, 87}, {190, 69, 201, 87}},
          .minuend_denominator_x = 289,
          .subtrahend_denominator_x = 289,
          .repeated_denominator_x = 415,
          .typed_numerator_x = 413,
          .result_numerator_x = 415,
          .result_denominator_x = 415,
          .result_bar_colour = LIGHTGREEN,
          .whole_difference_column = 55}},
        // Question 6: 5 3/8 - 2 7/8.
        {{5, 3, 2, 7, 8},
         {.box_left = 76,
          .box_right = 144,
          .box_top = 51,
          .box_cuts = {76, 93, 110, 127},
          .box_row_line = 69,
          .fraction_cells = {{179, 51, 196, 69}, {196, 51, 213, 69}, {179, 69, 196, 87}},
          .typed_numerator_x = 413,
          .result_numerator_x = 415,
          .result_denominator_x = 415,
          .whole_difference_column = 55}},
        // Question 7: 5 1/6 - 2 5/6.
        {{5, 1, 2, 5, 6},
         {.box_left = 76,
          .box_right = 142,
          .box_top = 51,
          .box_cuts = {76, 87, 98, 109, 120, 131},
          .fraction_cells = {{179, 51, 190, 87}}}},
        // Question 8: 4 2/7 - 1 3/7.
        {{4, 2, 1, 3, 7},
         {.box_left = 76,
          .box_right = 139,
          .box_top = 51,
          .box_cuts = {76, 85, 94, 103, 112, 121, 130},
          .fraction_cells = {{179, 51, 188, 87}, {188, 51, 197, 87}},
          .result_bar_colour = LIGHTGREEN}},
        // Question 9: 6 3/10 - 3 7/10.
        {{6, 3, 3, 7, 10},
         {.box_top = 51,
          .box_cuts = {75, 89, 103, 117, 131},
          .box_row_line = 69,
          .fraction_cells = {{177, 51, 192, 69}, {192, 51, 206, 69}, {177, 69, 192, 87}},
          .minuend_denominator_x = 288,
          .repeated_denominator_x = 414,
          .result_denominator_x = 414}},
        // Question 10: 6 1/4 - 2 3/4.
        {{6, 1, 2, 3, 4},
         {.box_right = 147,
          .box_top = 51,
          .box_cuts = {75, 93, 111, 129},
          .fraction_cells = {{178, 51, 195, 87}}}},
    };
    return layouts;
}

}  // namespace

std::optional<QuestionLayout> lesson_question_layout(const MixedSubtraction& sum) {
    for (const LessonLayout& known : lesson_layouts())
        if (known.sum == sum) return known.layout;
    return std::nullopt;
}

QuestionLayout question_layout(const MixedSubtraction& sum) {
    if (auto layout = lesson_question_layout(sum)) return std::move(*layout);
    return derived_layout(sum);
}
