#include "diagram/written_sum.h"

#include "toolkit/graphics_surface.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

namespace {

// The places of the lesson's problem rows: the whole numeral at x 250, the fraction's labels
// at x 292 over and under a bar from 290 to 305; two-digit labels stand 4 pixels left.
constexpr int whole_x = 250;
constexpr int label_x = 292;
constexpr int two_digit_shift = 4;

int label_place(std::string_view label) {
    return label.size() > 1 ? label_x - two_digit_shift : label_x;
}

// One row: `top` is the whole numeral's top; the numerator sits 2 above it, the bar and the
// denominator the given gaps below.
void draw_row(const WrittenNumber& number, int top, int bar_gap, int denominator_gap) {
    if (!number.whole.empty()) {
        set_numeral_style();
        print_at(whole_x, top, "%.*s", static_cast<int>(number.whole.size()), number.whole.data());
    }
    if (number.numerator.empty()) return;
    set_label_style();
    print_at(label_place(number.numerator), top - 2, "%.*s",
             static_cast<int>(number.numerator.size()), number.numerator.data());
    line(290, top + bar_gap, 305, top + bar_gap);
    print_at(label_place(number.denominator), top + denominator_gap, "%.*s",
             static_cast<int>(number.denominator.size()), number.denominator.data());
}

}  // namespace

WrittenNumber written_number(std::string_view text) {
    WrittenNumber number;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        number.whole = text;
        return number;
    }
    const std::size_t space = text.rfind(' ', slash);
    const std::size_t fraction_start = space == std::string_view::npos ? 0 : space + 1;
    if (space != std::string_view::npos) number.whole = text.substr(0, space);
    number.numerator = text.substr(fraction_start, slash - fraction_start);
    number.denominator = text.substr(slash + 1);
    return number;
}

void draw_written_sum(std::string_view minuend, std::string_view subtrahend) {
    // The rows where the lesson's questions set theirs.
    const WrittenNumber taken = written_number(subtrahend);
    draw_row(written_number(minuend), 100, 25, 30);
    draw_row(taken, 204, 26, 33);
    // The minus bar level with the subtrahend's middle, before its whole or its fraction.
    const int minus_x = taken.whole.empty() ? 249 : 207;
    line(minus_x, 228, minus_x + 13, 228);
    line(242, 276, 321, 276);  // the result bar
    set_label_style();
}
