// Reading a typed answer as a number and comparing it with the item's value.
#include "checkup/checkup_marking.h"

#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>

namespace checkup {

namespace {

// Nine digits at most, so that whole × denominator + numerator cannot overflow; no value of
// the check-up comes near.
constexpr std::int64_t largest_part = 999'999'999;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// All of `text` as a number of digits only (no sign, no blanks).
std::optional<std::int64_t> digits(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > largest_part)
        return std::nullopt;
    return value;
}

struct Typed {
    std::int64_t whole = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

// "W", "a/b" or "W a/b" (one or more blanks between W and a/b); nothing for any other text.
std::optional<Typed> read_number(std::string_view text) {
    Typed typed;
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        const auto whole = digits(text);
        if (!whole) return std::nullopt;
        typed.whole = *whole;
        return typed;
    }
    std::string_view fraction = text;
    const auto blank = text.find_first_of(" \t");
    if (blank != std::string_view::npos && blank < slash) {
        const auto whole = digits(text.substr(0, blank));
        if (!whole) return std::nullopt;
        typed.whole = *whole;
        fraction = trimmed(text.substr(blank));
    }
    const auto bar = fraction.find('/');
    const auto numerator = digits(fraction.substr(0, bar));
    const auto denominator = digits(fraction.substr(bar + 1));
    if (!numerator || !denominator || *denominator == 0) return std::nullopt;
    typed.numerator = *numerator;
    typed.denominator = *denominator;
    return typed;
}

}  // namespace

bool check_up_answer_right(const CheckUpItem& item, std::string_view typed) {
    const auto number = read_number(trimmed(typed));
    if (!number) return false;
    if (item.needs_lowest_terms && std::gcd(number->numerator, number->denominator) != 1)
        return false;
    // Both sides in lowest terms are equal exactly when the values are.
    const std::int64_t top = number->whole * number->denominator + number->numerator;
    const std::int64_t common = std::gcd(top, number->denominator);
    return top / common == item.numerator && number->denominator / common == item.denominator;
}

}  // namespace checkup
