/*
 * Judges a typed answer against the one worked out from the sum. In the lesson judge() compares
 * the text exactly; in practice it trims blanks, then stages 2 and 4 go through read_number() and
 * compare fractions by value, while other stages still compare text with right_answer(). Text that
 * fits no number form reads as nullopt, which both fraction judges turn into the default
 * Judgement, wrong.
 */
#include "tutor/answer_forms.h"

#include <charconv>
#include <numeric>

namespace tutor {

namespace {

// Digits only, read whole; none when anything else is there.
std::optional<int> read_digits(std::string_view digits) {
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars takes a leading minus and stops quietly at the first character it cannot use, so
    // "-3" and "3a" are refused here; a value too large for int comes back as an error.
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || error != std::errc{} ||
        stop != end)
        return std::nullopt;
    return value;
}

std::optional<TypedNumber> read_fraction(std::string_view typed, std::optional<int> whole) {
    const std::size_t slash = typed.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto numerator = read_digits(typed.substr(0, slash));
    const auto denominator = read_digits(typed.substr(slash + 1));
    // A zero denominator must not get through: "0/0" would cross-multiply equal to every fraction
    // in same_fraction().
    if (!numerator || !denominator || *denominator == 0) return std::nullopt;
    return TypedNumber{whole.value_or(0), *numerator, *denominator, whole.has_value(), true};
}

Judgement judge_fraction_difference(const MixedSubtraction& sum, std::string_view typed) {
    const auto number = read_number(typed);
    if (!number || !number->has_fraction || number->has_whole ||
        !same_fraction(*number, sum.difference_numerator(), sum.denominator))
        return {};
    // For 4/8, a typed "1/2" answers the last stage too, while "4/8" or "2/4" is plain right.
    const bool lowest = std::gcd(number->numerator, number->denominator) == 1;
    return {lowest && has_simplified_answer(sum) ? Verdict::right_in_lowest_terms : Verdict::right};
}

Judgement judge_mixed_number(const MixedSubtraction& sum, std::string_view typed) {
    const auto number = read_number(typed);
    const Fraction simplest = reduced_difference(sum);
    // A bare fraction reads as whole 0, so it passes the whole test when the whole difference is
    // 0.
    if (!number || !number->has_fraction || number->whole != sum.difference_whole() ||
        number->numerator >= number->denominator ||
        !same_fraction(*number, simplest.numerator, simplest.denominator))
        return {};
    // Against 2 1/2, a typed "2 4/8" has the common divisor 4 and is judged equal_not_lowest.
    const int common = std::gcd(number->numerator, number->denominator);
    if (common == 1) return {Verdict::right};
    return {Verdict::equal_not_lowest, common};
}

}  // namespace

std::string fraction_text(int numerator, int denominator) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

int stage_count(const MixedSubtraction& sum) { return has_simplified_answer(sum) ? 4 : 3; }

std::string right_answer(const MixedSubtraction& sum, int stage) {
    switch (stage) {
    case 1: return std::to_string(sum.regrouped_numerator());
    case 2: return fraction_text(sum.difference_numerator(), sum.denominator);
    case 3: return std::to_string(sum.difference_whole());
    default: {
        const Fraction simplest = reduced_difference(sum);
        return std::to_string(sum.difference_whole()) + " " +
               fraction_text(simplest.numerator, simplest.denominator);
    }
    }
}

std::optional<TypedNumber> read_number(std::string_view typed) {
    const std::size_t blank = typed.find(' ');
    if (blank == std::string_view::npos) {
        if (typed.find('/') != std::string_view::npos) return read_fraction(typed, std::nullopt);
        const auto whole = read_digits(typed);
        if (!whole) return std::nullopt;
        return TypedNumber{*whole, 0, 1, true, false};
    }
    const auto whole = read_digits(typed.substr(0, blank));
    if (!whole) return std::nullopt;
    // Only the first blank splits the text: a second one stays at the head of the numerator, where
    // read_digits() refuses it.
    return read_fraction(typed.substr(blank + 1), *whole);
}

bool same_fraction(const TypedNumber& typed, int numerator, int denominator) {
    // Cross-multiplied in 64 bits, which no two typed ints overflow.
    return static_cast<long long>(typed.numerator) * denominator ==
           static_cast<long long>(numerator) * typed.denominator;
}

std::string_view trimmed(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    // Without this return, substr() would throw on text that is empty or all blanks.
    if (first == std::string_view::npos) return {};
    return typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

Judgement judge(const MixedSubtraction& sum, int stage, std::string_view typed, bool practice) {
    if (!practice) return {typed == right_answer(sum, stage) ? Verdict::right : Verdict::wrong};
    typed = trimmed(typed);
    if (stage == 2) return judge_fraction_difference(sum, typed);
    if (stage == 4) return judge_mixed_number(sum, typed);
    // Still a comparison of text, so "07" is wrong where "7" is right.
    return {typed == right_answer(sum, stage) ? Verdict::right : Verdict::wrong};
}

}  // namespace tutor
