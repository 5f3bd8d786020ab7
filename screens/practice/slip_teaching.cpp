/*
 * Looks up a slip's name in a fixed table and builds its teaching from the sum. Each row joins a
 * name to a part of the picture and a function that writes the lines; the small helpers above the
 * table write the equations, so that rows teaching the same step show the same working. Nothing is
 * kept between calls.
 */
#include "screens/practice/slip_teaching.h"

#include <numeric>

#include "tutor/answer_forms.h"

namespace {

using Sum = MixedSubtraction;

// A row of the table. `lines` is a plain function pointer, so a row's lambda cannot capture: what
// it needs must come in through the sum or the typed answer.
struct Teacher {
    std::string_view name;
    PointedAt pointed_at;
    std::vector<std::string> (*lines)(const Sum&, std::string_view typed);
};

std::string over_d(const Sum& sum, int numerator) { return tutor::fraction_text(numerator, sum.denominator); }
std::string number(int value) { return std::to_string(value); }

// "3/8 + 8/8 = 11/8": the borrowed whole joining the minuend's fraction.
std::string regrouping(const Sum& s) {
    return over_d(s, s.numerator) + " + " + over_d(s, s.denominator) + " = " +
           over_d(s, s.regrouped_numerator());
}
// "11/8 - 5/8 = 6/8".
std::string fraction_taken_away(const Sum& s) {
    return over_d(s, s.regrouped_numerator()) + " - " + over_d(s, s.subtrahend_numerator) + " = " +
           over_d(s, s.difference_numerator());
}
// "5 - 2 = 3".
std::string wholes_taken_away(const Sum& s) {
    return number(s.regrouped_whole()) + " - " + number(s.subtrahend_whole) + " = " +
           number(s.difference_whole());
}

// What the typed fraction's parts both divide by; 1 when it is not a fraction.
int typed_common_divisor(std::string_view typed) {
    // The greatest common divisor lets one division finish the job: 12/18 gives 6, which leaves
    // 2/3.
    const auto read = tutor::read_number(tutor::trimmed(typed));
    return read && read->has_fraction ? std::gcd(read->numerator, read->denominator) : 1;
}

// Names are matched as exact text, so a row is found only while its name is spelled as the tutor
// spells it.
const Teacher teachers[] = {
    {"borrowed-ten", PointedAt::borrowed_box_cells,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         return {"One whole is " + over_d(s, s.denominator) + ", not " + over_d(s, 10) + ": " +
                 regrouping(s) + "."};
     }},
    {"forgot-own-fraction", PointedAt::own_fraction_cells,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         return {"Keep the " + over_d(s, s.numerator) + " you had: " + regrouping(s) + "."};
     }},
    {"no-borrow", PointedAt::borrowed_box,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         // True only of a sum that needs borrowing, as 3/8 with 5/8 to take away.
         return {over_d(s, s.numerator) + " is less than " + over_d(s, s.subtrahend_numerator) +
                     ": borrow one whole.",
                 "One whole is " + over_d(s, s.denominator) + ": " + regrouping(s) + "."};
     }},
    {"smaller-from-larger", PointedAt::cells_left,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         // With 3/8 and 5/8 the slip is 5 - 3 = 2; the lines set 11/8 - 5/8 = 6/8 against it.
         return {"Take " + over_d(s, s.subtrahend_numerator) + " from " +
                     over_d(s, s.regrouped_numerator()) + ", not " + over_d(s, s.numerator) +
                     " from " + over_d(s, s.subtrahend_numerator) + ":",
                 fraction_taken_away(s) + "."};
     }},
    {"added-numerators", PointedAt::cells_left,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         return {"Take away, do not add: " + fraction_taken_away(s) + "."};
     }},
    {"whole-not-reduced", PointedAt::borrowed_box,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         // Names the wholes before borrowing, while the equation starts after it: "One of the 6
         // wholes was borrowed: 5 - 2 = 3."
         return {"One of the " + number(s.whole) + " wholes was borrowed: " + wholes_taken_away(s) + "."};
     }},
    {"added-wholes", PointedAt::wholes_left,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         return {"Take away, do not add: " + wholes_taken_away(s) + "."};
     }},
    {"not-lowest-terms", PointedAt::result_fraction,
     [](const Sum&, std::string_view typed) -> std::vector<std::string> {
         // The divisor comes from the typed fraction, not the sum's, since the two can differ: for
         // 8/12 typed as 4/6 it is 2, not 4.
         return {"Equal, but not in lowest terms. Divide both by " + number(typed_common_divisor(typed)) + "."};
     }},
    {"wrong-reduction", PointedAt::result_fraction,
     [](const Sum& s, std::string_view) -> std::vector<std::string> {
         const Fraction simplest = reduced_difference(s);
         // The factor lost from the denominator: 6/8 reduces to 3/4, and 8 / 4 = 2.
         const int common = s.denominator / simplest.denominator;
         return {"That fraction is not equal to " + over_d(s, s.difference_numerator()) + ".",
                 "Divide both by " + number(common) + ": " + over_d(s, s.difference_numerator()) +
                     " = " + tutor::fraction_text(simplest.numerator, simplest.denominator) + "."};
     }},
};

}  // namespace

// An empty result tells the caller to skip the second try and show the right answer. The lines own
// their text, so `typed` need not outlive the call.
std::optional<SlipTeaching> slip_teaching(const MixedSubtraction& sum, std::string_view name,
                                          std::string_view typed) {
    for (const Teacher& teacher : teachers)
        if (teacher.name == name) return SlipTeaching{teacher.lines(sum, typed), teacher.pointed_at};
    return std::nullopt;
}
