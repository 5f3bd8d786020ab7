#pragma once
// A subtraction of mixed numbers that borrows a whole: W n/d - w m/d with n < m, and what the
// steps of its working give. The questions are drawn and asked from these numbers.
#include <optional>
#include <string>
#include <string_view>

struct MixedSubtraction {
    int whole = 0;                 // W
    int numerator = 0;             // n
    int subtrahend_whole = 0;      // w
    int subtrahend_numerator = 0;  // m
    int denominator = 0;           // d

    friend bool operator==(const MixedSubtraction&, const MixedSubtraction&) = default;

    // W - 1 and n + d: the minuend once a whole is borrowed.
    int regrouped_whole() const { return whole - 1; }
    int regrouped_numerator() const { return numerator + denominator; }
    // (n + d - m)/d and W - 1 - w: the fraction and the wholes left.
    int difference_numerator() const { return regrouped_numerator() - subtrahend_numerator; }
    int difference_whole() const { return regrouped_whole() - subtrahend_whole; }
};

// The fraction left, in lowest terms.
struct Fraction {
    int numerator = 0;
    int denominator = 1;
};
Fraction reduced_difference(const MixedSubtraction&);
// True when the fraction left reduces, so that the answer is asked once more, simplified.
bool has_simplified_answer(const MixedSubtraction&);

// "6 2/5 - 2 3/5": the sum as the record names it.
std::string problem_text(const MixedSubtraction&);
// The sum that problem_text() names as `text`, or nothing for any other text.
std::optional<MixedSubtraction> problem_of_text(std::string_view text);
