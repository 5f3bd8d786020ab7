/*
 * Works out the reduced fraction of a borrowing subtraction and its text.
 */
#include "diagram/mixed_subtraction.h"

#include <numeric>

Fraction reduced_difference(const MixedSubtraction& sum) {
    // For 5 1/8 - 2 3/8 the numerator left is 1 + 8 - 3 = 6; gcd(6, 8) = 2 gives 3/4.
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
