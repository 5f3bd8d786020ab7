/*
 * Looks a slip's name up in a fixed table and returns the sentence for it, or a general sentence
 * when the name is not there.
 */
#include "record/slip_advice.h"

#include <algorithm>
#include <iterator>

namespace record {

namespace {

// Both views point at string literals, which last as long as the program, so a caller may keep
// what teach_again() returns.
struct Advice {
    std::string_view slip;
    std::string_view words;
};

// Each name is the key the search compares, so a name spelt differently here quietly gets the
// general sentence.
constexpr Advice advice[] = {
    {"borrowed-ten",
     "Borrowing a whole: one whole is as many parts as the denominator says (8/8 in eighths), "
     "not ten parts."},
    {"forgot-own-fraction",
     "Joining the borrowed whole to the fraction already there: the new numerator is the "
     "numerator plus the denominator, not the denominator alone."},
    {"no-borrow",
     "When to borrow: when the fraction taken away is the larger, one whole is changed into "
     "parts first."},
    {"smaller-from-larger",
     "Taking away in order: the second numerator is taken from the first, even when the first "
     "is smaller; that is why a whole is borrowed."},
    {"added-numerators", "Subtracting fractions: the numerators are taken away, not added."},
    {"whole-not-reduced",
     "The borrowed whole: once it has become parts, one whole fewer is left to take the second "
     "whole number from."},
    {"added-wholes", "Subtracting the whole numbers: the second is taken away, not added."},
    {"not-lowest-terms",
     "Lowest terms: divide the numerator and the denominator by the largest number that divides "
     "both."},
    {"wrong-reduction",
     "Simplifying a fraction: divide the numerator and the denominator by the same number, so "
     "that the fraction stays equal."},
};

}  // namespace

std::string_view teach_again(std::string_view name) {
    // The match is exact, case included: "no-borrow" finds its entry, while "No-borrow" or an
    // empty name runs to the end of the table. A linear search does for so few entries, and their
    // order does not matter as long as no name is repeated.
    const auto found = std::find_if(std::begin(advice), std::end(advice),
                                    [name](const Advice& known) { return known.slip == name; });
    return found != std::end(advice) ? found->words
                                     : "Go through the working of a borrowing subtraction again, step by step.";
}

}  // namespace record
