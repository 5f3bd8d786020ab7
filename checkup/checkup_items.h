#pragma once
// The check-up's twenty fraction-subtraction items and the eight skills they call on, as
// data: the items in the study's order (checkup/data/items.csv), each with its value and the
// skills the study's table says it needs (checkup/data/qmatrix.csv); a test holds this table
// to those files.
#include <array>
#include <string>
#include <string_view>

namespace checkup {

constexpr int check_up_item_count = 20;
constexpr int check_up_skill_count = 8;

struct CheckUpItem {
    int number;              // 1 to 20
    std::string minuend;     // as the study writes it: "4 4/12", "3", "5/3"
    std::string subtrahend;
    long numerator;          // the value, minuend less subtrahend, in lowest terms
    long denominator;        // (1 for a whole number; 0/1 for nothing left)
    bool needs_lowest_terms; // the item needs the skill "reduce the answer"
    std::array<bool, check_up_skill_count> skills;  // in the order of skill_name
};

const std::array<CheckUpItem, check_up_item_count>& check_up_items();

// A short plain name of skill 0 to 7, in the table's order: "whole number to fraction",
// "separate whole from fraction", "simplify before subtracting", "find a common denominator",
// "borrow from the whole number", "column borrowing", "subtract numerators",
// "reduce the answer".
std::string_view skill_name(int index);

}  // namespace checkup
