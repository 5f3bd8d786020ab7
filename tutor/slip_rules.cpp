/*
 * Names the wrong procedures behind a wrong answer, from one table of rules. named_slips() lets
 * judge() turn away right answers, then tries the typed text against the rules of that stage.
 * slip_shows_on() works from the rule instead, asking whether its answer would differ from
 * right_answer().
 */
#include "tutor/slip_rules.h"

#include <algorithm>
#include <variant>

#include "tutor/answer_forms.h"

namespace tutor {

namespace {

using Sum = MixedSubtraction;

// A procedure that gives one answer, written as the lesson writes answers.
using OneAnswer = std::string (*)(const Sum&);
// A procedure that gives a kind of mixed number rather than one (the last stage's, where any
// fraction may be written).
using KindOfAnswer = bool (*)(const Sum&, const TypedNumber&);

// A rule holds either a function that writes its one answer, compared as text, or a test on the
// number read from the typed text.
struct SlipRule {
    std::string_view name;
    int stage;
    std::variant<OneAnswer, KindOfAnswer> gives;
};

std::string number(int value) { return std::to_string(value); }

// The right whole and a proper fraction, so that only the fraction tells the rules apart.
bool mixed_number_with_right_whole(const Sum& sum, const TypedNumber& typed) {
    return typed.has_fraction && typed.whole == sum.difference_whole() &&
           typed.numerator < typed.denominator;
}
bool equal_fraction(const Sum& sum, const TypedNumber& typed) {
    return same_fraction(typed, sum.difference_numerator(), sum.denominator);
}

// Names come out in this order, and one answer may earn several: with numerator 3 and denominator
// 13, the first two rules both give "13".
const SlipRule rules[] = {
    {"borrowed-ten", 1, OneAnswer{[](const Sum& s) { return number(s.numerator + 10); }}},
    {"forgot-own-fraction", 1, OneAnswer{[](const Sum& s) { return number(s.denominator); }}},
    {"no-borrow", 1, OneAnswer{[](const Sum& s) { return number(s.numerator); }}},
    {"smaller-from-larger", 2, OneAnswer{[](const Sum& s) {
         return fraction_text(s.subtrahend_numerator - s.numerator, s.denominator);
     }}},
    {"added-numerators", 2, OneAnswer{[](const Sum& s) {
         return fraction_text(s.regrouped_numerator() + s.subtrahend_numerator, s.denominator);
     }}},
    {"whole-not-reduced", 3, OneAnswer{[](const Sum& s) { return number(s.whole - s.subtrahend_whole); }}},
    {"added-wholes", 3, OneAnswer{[](const Sum& s) { return number(s.regrouped_whole() + s.subtrahend_whole); }}},
    {"not-lowest-terms", 4, KindOfAnswer{[](const Sum& s, const TypedNumber& t) {
         // The right answer passes this test too; it goes unnamed only because named_slips()
         // returns on a right verdict before trying rules. For 2 1/2, "2 4/8" is caught here and
         // "2 1/4" by the next rule.
         return mixed_number_with_right_whole(s, t) && equal_fraction(s, t);
     }}},
    {"wrong-reduction", 4, KindOfAnswer{[](const Sum& s, const TypedNumber& t) {
         return mixed_number_with_right_whole(s, t) && !equal_fraction(s, t);
     }}},
};

bool rule_gives(const SlipRule& rule, const Sum& sum, std::string_view typed) {
    if (const auto* one = std::get_if<OneAnswer>(&rule.gives)) return typed == (*one)(sum);
    const auto read = read_number(typed);
    // Text that is no number matches no rule of this kind.
    return read && std::get<KindOfAnswer>(rule.gives)(sum, *read);
}

}  // namespace

std::vector<std::string> named_slips(const MixedSubtraction& sum, int stage,
                                     std::string_view typed, bool practice) {
    const Verdict verdict = judge(sum, stage, typed, practice).verdict;
    // The verdict equal_not_lowest goes on to the rules, since it is a slip although the value is
    // right.
    if (verdict == Verdict::right || verdict == Verdict::right_in_lowest_terms) return {};
    // judge() trimmed only its own copy, and the rules compare exact text.
    if (practice) typed = trimmed(typed);
    std::vector<std::string> names;
    for (const SlipRule& rule : rules)
        if (rule.stage == stage && rule_gives(rule, sum, typed)) names.emplace_back(rule.name);
    // A wrong answer thus never returns an empty list, which callers read as right.
    if (names.empty()) names.emplace_back("unknown");
    return names;
}

bool slip_shows_on(const MixedSubtraction& sum, std::string_view name) {
    const auto rule = std::find_if(std::begin(rules), std::end(rules),
                                   [name](const SlipRule& r) { return r.name == name; });
    // Stage 4 rules cannot show on a sum whose working ends at stage 3, nor can a name outside the
    // table.
    if (rule == std::end(rules) || rule->stage > stage_count(sum)) return false;
    // A kind of answer always holds some mixed number other than the right one.
    const auto* one = std::get_if<OneAnswer>(&rule->gives);
    return !one || (*one)(sum) != right_answer(sum, rule->stage);
}

const std::vector<std::string_view>& slip_names() {
    // Built once, on the first call; the views point at the table's string literals, which last as
    // long as the program.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const SlipRule& rule : rules) all.push_back(rule.name);
        return all;
    }();
    return names;
}

}  // namespace tutor
