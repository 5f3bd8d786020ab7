#pragma once
// A sum written as the lesson writes its sums, without a picture: the minuend above the
// subtrahend, each a whole number in numerals and a fraction as numerator over a bar over
// denominator in labels, the wholes in one column and the fractions in the next, a minus bar
// before the subtrahend and a result bar under both.
#include <string_view>

// A number as it is written: "4 4/12", "5/3" or "3". Each part is empty when it has none.
struct WrittenNumber {
    std::string_view whole;
    std::string_view numerator;
    std::string_view denominator;
};
WrittenNumber written_number(std::string_view text);

// Draws `minuend` - `subtrahend` in the colour in force; leaves label style in force.
void draw_written_sum(std::string_view minuend, std::string_view subtrahend);
