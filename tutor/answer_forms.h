#pragma once
// The right answer at each stage of W n/d - w m/d, and how a typed answer stands to it. The
// lesson compares exactly; practice takes an equal answer where it is one: a fraction
// difference equal to the right one is right (in lowest terms it does the last stage too),
// and an equal mixed number not in lowest terms is asked again rather than marked wrong.
#include <optional>
#include <string>
#include <string_view>

#include "diagram/mixed_subtraction.h"

namespace tutor {

// Three stages, or four when the fraction left reduces.
int stage_count(const MixedSubtraction&);
// The right answer at `stage` (1 to stage_count) as the lesson writes it: "13", "4/8", "2",
// "2 1/2".
std::string right_answer(const MixedSubtraction&, int stage);

// "3/8".
std::string fraction_text(int numerator, int denominator);

// A typed number in one of the lesson's forms: "7", "3/8" or "2 3/8" (one blank between).
struct TypedNumber {
    int whole = 0;
    int numerator = 0;
    int denominator = 1;
    bool has_whole = false;
    bool has_fraction = false;
};
std::optional<TypedNumber> read_number(std::string_view typed);
// Whether the typed number's fraction is numerator/denominator, in any terms.
bool same_fraction(const TypedNumber&, int numerator, int denominator);

// `typed` without blanks before and after.
std::string_view trimmed(std::string_view typed);

enum class Verdict {
    right,
    // At stage 2, equal to the right fraction and in lowest terms where that reduces: the last
    // stage is answered too.
    right_in_lowest_terms,
    // At the last stage, an equal mixed number whose fraction is not in lowest terms.
    equal_not_lowest,
    wrong,
};
struct Judgement {
    Verdict verdict = Verdict::wrong;
    int common_divisor = 1;  // for equal_not_lowest: what both parts of the fraction divide by
};
Judgement judge(const MixedSubtraction&, int stage, std::string_view typed, bool practice);

}  // namespace tutor
