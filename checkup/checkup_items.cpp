// The study's items and skills table, copied from checkup/data/ (a test compares them).
#include "checkup/checkup_items.h"

#include <stdexcept>

namespace checkup {

namespace {

// A row of the skills table as written in qmatrix.csv, skill 0 first.
using Row = std::array<bool, check_up_skill_count>;

}  // namespace

// The item numbered n is at index n - 1. The table is built on the first call and lives until the
// program ends, so callers may keep references into it.
const std::array<CheckUpItem, check_up_item_count>& check_up_items() {
    // The Row columns follow the order of skill_name: item 7, 3 - 2 1/5 = 4/5, has columns 0, 1
    // and 6 set. The flag before each Row repeats its last column, "reduce the answer", and the
    // two must change together. Values must be in lowest terms, because marking reduces the typed
    // answer and compares both parts: item 10 is 52/12 - 31/12 = 21/12, stored as 7, 4.
    static const std::array<CheckUpItem, check_up_item_count> items{{
        {1, "5/3", "3/4", 11, 12, false, Row{0, 0, 0, 1, 0, 1, 1, 0}},
        {2, "3/4", "3/8", 3, 8, false, Row{0, 0, 0, 1, 0, 0, 1, 0}},
        {3, "5/6", "1/9", 13, 18, false, Row{0, 0, 0, 1, 0, 0, 1, 0}},
        {4, "3 1/2", "2 3/2", 0, 1, false, Row{0, 1, 1, 0, 1, 0, 1, 0}},
        {5, "4 3/5", "3 4/10", 6, 5, true, Row{0, 1, 0, 1, 0, 0, 1, 1}},
        {6, "6/7", "4/7", 2, 7, false, Row{0, 0, 0, 0, 0, 0, 1, 0}},
        {7, "3", "2 1/5", 4, 5, false, Row{1, 1, 0, 0, 0, 0, 1, 0}},
        {8, "2/3", "2/3", 0, 1, false, Row{0, 0, 0, 0, 0, 0, 1, 0}},
        {9, "3 7/8", "2", 15, 8, false, Row{0, 1, 0, 0, 0, 0, 0, 0}},
        {10, "4 4/12", "2 7/12", 7, 4, true, Row{0, 1, 0, 0, 1, 0, 1, 1}},
        {11, "4 1/3", "2 4/3", 1, 1, false, Row{0, 1, 0, 0, 1, 0, 1, 0}},
        {12, "11/8", "1/8", 5, 4, true, Row{0, 0, 0, 0, 0, 0, 1, 1}},
        {13, "3 3/8", "2 5/6", 13, 24, false, Row{0, 1, 0, 1, 1, 0, 1, 0}},
        {14, "3 4/5", "3 2/5", 2, 5, false, Row{0, 1, 0, 0, 0, 0, 1, 0}},
        {15, "2", "1/3", 5, 3, false, Row{1, 0, 0, 0, 0, 0, 1, 0}},
        {16, "4 5/7", "1 4/7", 22, 7, false, Row{0, 1, 0, 0, 0, 0, 1, 0}},
        {17, "7 3/5", "2 4/5", 24, 5, false, Row{0, 1, 0, 0, 1, 0, 1, 0}},
        {18, "4 1/10", "2 8/10", 13, 10, false, Row{0, 1, 0, 0, 1, 1, 1, 0}},
        {19, "4", "1 4/3", 5, 3, false, Row{1, 1, 1, 0, 1, 0, 1, 0}},
        {20, "4 1/3", "1 5/3", 5, 3, false, Row{0, 1, 1, 0, 1, 0, 1, 0}},
    }};
    return items;
}

// The view returned points at a string literal, so it stays valid for the whole program.
std::string_view skill_name(int index) {
    static constexpr std::array<std::string_view, check_up_skill_count> names{
        "whole number to fraction",     "separate whole from fraction",
        "simplify before subtracting",  "find a common denominator",
        "borrow from the whole number", "column borrowing",
        "subtract numerators",          "reduce the answer",
    };
    // Must come before the cast, which would turn -1 into a huge index that operator[] does not
    // check. Indexes 0 to 7 pass; 8 throws.
    if (index < 0 || index >= check_up_skill_count)
        throw std::out_of_range("no skill " + std::to_string(index));
    return names[static_cast<std::size_t>(index)];
}

}  // namespace checkup
