/*
 * Keeps a constant table of question layouts and finds a row in it by question number. Each row
 * pairs a number with the likeness its generated drawing has to the question's own screen, and
 * with a QuestionLayout in which only the departures from the defaults are named. The table is set
 * up on first use and is never changed, so the pointer a caller gets stays valid while the program
 * runs.
 */
#include "screens/questions/question_layouts.h"

#include <span>

namespace {

// Each as its question's own screen draws it; what is not named stands where the question
// layout has it. Its sum is the one its row of the lesson's screen table sets.
std::span<const LessonLayout> lesson_layouts() {
    using enum ScreenLikeness;
    // Static because the span, and the pointers taken from it, refer to these elements; a plain
    // local array would leave them dangling. Designated initializers must follow the order in
    // which QuestionLayout declares its members, so an added field goes in at its declared place.
    // The cuts have to agree with the box edges: question 8 has a box from 76 to 139, 63 wide, so
    // its seven parts are 9 wide and the cuts run 76, 85 and so on to 130.
    static const LessonLayout layouts[] = {
        {1, first_prompt_and_closing_pause,
         {.box_cuts = {89, 103, 117, 131},
          .fraction_cells = {{178, 52, 192, 88}, {192, 52, 206, 88}},
          .result_bar_colour = LIGHTGREEN}},
        // Question 2, its eighths beside the box in one row.
        {2, first_prompt_and_closing_pause,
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
        {3, first_prompt_and_closing_pause,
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
        {6, first_prompt_and_closing_pause,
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
        {7, first_prompt_and_closing_pause,
         {.box_left = 76,
          .box_right = 142,
          .box_top = 51,
          .box_cuts = {76, 87, 98, 109, 120, 131},
          .fraction_cells = {{179, 51, 190, 87}}}},
        {8, first_prompt_and_closing_pause,
         {.box_left = 76,
          .box_right = 139,
          .box_top = 51,
          .box_cuts = {76, 85, 94, 103, 112, 121, 130},
          .fraction_cells = {{179, 51, 188, 87}, {188, 51, 197, 87}},
          .result_bar_colour = LIGHTGREEN}},
        {9, first_prompt_and_closing_pause,
         {.box_top = 51,
          .box_cuts = {75, 89, 103, 117, 131},
          .box_row_line = 69,
          .fraction_cells = {{177, 51, 192, 69}, {192, 51, 206, 69}, {177, 69, 192, 87}},
          .minuend_denominator_x = 288,
          .repeated_denominator_x = 414,
          .result_denominator_x = 414}},
        {10, every_frame,
         {.box_right = 147,
          .box_top = 51,
          .box_cuts = {75, 93, 111, 129},
          .fraction_cells = {{178, 51, 195, 87}}}},
    };
    return layouts;
}

}  // namespace

// Compares numbers instead of indexing, since the table has gaps: question 8 stands in the sixth
// row. Of two rows with the same number the first would win.
const LessonLayout* lesson_question_layout(int question) {
    for (const LessonLayout& known : lesson_layouts())
        if (known.question == question) return &known;
    // Reached for 4, 5 and numbers outside 1 to 10, so a caller must test the pointer before using
    // it.
    return nullptr;
}
