/*
 * Reduces a subtraction's result to lowest terms and converts the sum to and from its text, where
 * problem_of_text accepts only what problem_text would write.
 */
#include "diagram/mixed_subtraction.h"

#include <cstdio>
#include <numeric>

Fraction reduced_difference(const MixedSubtraction& sum) {
    // With 4/8 the divisor is 4 and the result 1/2; a numerator of 0 makes the denominator the
    // divisor, so 0/8 becomes 0/1.
    const int common = std::gcd(sum.difference_numerator(), sum.denominator);
    return {sum.difference_numerator() / common, sum.denominator / common};
}

bool has_simplified_answer(const MixedSubtraction& sum) {
    return std::gcd(sum.difference_numerator(), sum.denominator) > 1;
}

std::string problem_text(const MixedSubtraction& sum) {
    const std::string d = std::to_string(sum.denominator);
    return std::to_string(sum.whole) + " " + std::to_string(sum.numerator) + "/" + d + " - " +
           std::to_string(sum.subtrahend_whole) + " " + std::to_string(sum.subtrahend_numerator) +
           "/" + d;
}

std::optional<MixedSubtraction> problem_of_text(std::string_view text) {
    MixedSubtraction sum;
    int second_denominator = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    // Both denominators are read because the sum keeps just one: "5 1/8 - 2 3/8" passes, "5 1/8 -
    // 2 3/4" does not. sscanf takes no notice of text after the sixth number; the comparison below
    // catches it.
    if (std::sscanf(copy.c_str(), "%d %d/%d - %d %d/%d", &sum.whole, &sum.numerator,
                    &sum.denominator, &sum.subtrahend_whole, &sum.subtrahend_numerator,
                    &second_denominator) != 6 ||
        second_denominator != sum.denominator)
        return std::nullopt;
    // Written again, it must be the same text: no blanks, signs or zeros of its own.
    if (problem_text(sum) != text) return std::nullopt;
    return sum;
}
