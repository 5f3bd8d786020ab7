// Marking a check-up answer: the forms an answer may take, the items that need it reduced,
// and texts that are no answer at all.
#include <gtest/gtest.h>

#include <string>

#include "checkup/checkup_items.h"
#include "checkup/checkup_marking.h"

namespace {

const checkup::CheckUpItem& item(int number) { return checkup::check_up_items().at(number - 1); }

}  // namespace

TEST(CheckUpMarking, takes_each_items_value_as_a_mixed_number_and_as_a_fraction) {
    for (const checkup::CheckUpItem& item : checkup::check_up_items()) {
        const long whole = item.numerator / item.denominator;
        const long rest = item.numerator % item.denominator;
        const std::string fraction =
            std::to_string(item.numerator) + "/" + std::to_string(item.denominator);
        const std::string mixed = rest == 0 ? std::to_string(whole)
                                  : whole == 0
                                      ? fraction
                                      : std::to_string(whole) + " " + std::to_string(rest) + "/" +
                                            std::to_string(item.denominator);
        EXPECT_TRUE(checkup::check_up_answer_right(item, mixed)) << item.number << ": " << mixed;
        EXPECT_TRUE(checkup::check_up_answer_right(item, fraction)) << item.number << ": " << fraction;
    }
}

TEST(CheckUpMarking, marks_each_form_by_its_value) {
    struct Case {
        int item;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        // item 19: 4 - 1 4/3 = 1 2/3
        {19, "1 2/3", true},
        {19, "5/3", true},          // improper
        {19, "  5/3\t ", true},     // blanks before and after
        {19, "1   2/3", true},      // more than one blank between the parts
        {19, "10/6", true},         // not reduced, and this item does not ask it
        {19, "1 4/6", true},
        {19, "0 5/3", true},        // a mixed number with an improper fraction, as the items write
        {19, "2/3", false},
        {19, "1 2/4", false},
        {19, "2", false},
        // whole numbers: item 11 is 1, items 4 and 8 are 0
        {11, "1", true},
        {11, "3/3", true},
        {11, "01", true},
        {11, "2", false},
        {4, "0", true},
        {8, "0/3", true},
        {8, "1", false},
        // reduced only: item 5 is 1 1/5, item 10 is 1 3/4, item 12 is 1 1/4
        {5, "6/5", true},
        {5, "1 2/10", false},
        {5, "12/10", false},
        {10, "7/4", true},
        {10, "1 9/12", false},
        {10, "21/12", false},
        {12, "1 1/4", true},
        {12, "10/8", false},
        {12, "1 2/8", false},
        // no answer
        {19, "", false},
        {19, "   ", false},
        {19, "1 2/3x", false},
        {19, "1.67", false},
        {19, "-5/3", false},
        {19, "+5/3", false},
        {19, "1 2 / 3", false},
        {19, "1 /3", false},
        {19, "1 2/", false},
        {19, "5/3/1", false},
        {19, "1 1 2/3", false},
        {19, "5/0", false},
        {19, "1 2/0", false},
        {19, "99999999999999999999/3", false},  // too long to read, not read wrapped round
        {19, "999999999 1/2", false},           // large, but read exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkup::check_up_answer_right(item(c.item), c.typed), c.right)
            << "item " << c.item << ": \"" << c.typed << "\"";
}
