// The check-up's items as the programs hold them, against the study's files in checkup/data/:
// each item's sum and skills, its value worked out from the sum, and the items that need the
// answer reduced.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "checkup/checkup_items.h"

namespace {

// Splits at every comma and knows no quoting, so a field in these files must not hold one. A file
// that does not open fails the expectation but still returns no rows; the size check in the
// calling test then stops it before it indexes anything. LESSON_SOURCE_DIR must be a string
// literal, as it is joined to the path by the compiler.
std::vector<std::vector<std::string>> csv_rows_after_header(const std::string& name) {
    std::ifstream in(LESSON_SOURCE_DIR "/checkup/data/" + name);
    EXPECT_TRUE(in) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

// Kept as worked out, without reducing, so that the tests do their own check of lowest terms.
struct Fraction {
    long numerator, denominator;
};

// "3", "5/3" or "2 3/2", as the study writes its numbers.
Fraction number_of(const std::string& text) {
    // A number without a slash is a whole over 1; with a slash, a blank tells that a whole comes
    // first. "2 3/2" becomes 2 * 2 + 3 = 7 over 2, so a numerator larger than its denominator
    // needs no special case.
    long whole = 0, numerator = 0, denominator = 1;
    char bar = 0;
    std::istringstream in(text);
    if (text.find('/') == std::string::npos) {
        in >> whole;
    } else {
        if (text.find(' ') != std::string::npos) in >> whole;
        in >> numerator >> bar >> denominator;
    }
    EXPECT_TRUE(in.eof() || in.good()) << text;
    return {whole * denominator + numerator, denominator};
}

}  // namespace

TEST(CheckUpItems, are_the_studys_items_with_their_values_in_lowest_terms) {
    const auto rows = csv_rows_after_header("items.csv");
    const auto& items = checkup::check_up_items();
    ASSERT_EQ(rows.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + rows[i][0]);
        ASSERT_EQ(rows[i].size(), 3u);
        EXPECT_EQ(items[i].number, std::stoi(rows[i][0]));
        EXPECT_EQ(items[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(items[i].minuend, rows[i][1]);
        EXPECT_EQ(items[i].subtrahend, rows[i][2]);
        const Fraction minuend = number_of(rows[i][1]), subtrahend = number_of(rows[i][2]);
        // a/b - c/d is (ad - cb)/bd. For the first item, 5/3 - 3/4, this gives 20 - 9 = 11 over
        // 12.
        const long top = minuend.numerator * subtrahend.denominator -
                         subtrahend.numerator * minuend.denominator;
        const long bottom = minuend.denominator * subtrahend.denominator;
        // Cross products compare the values without reducing either side, so they would accept any
        // multiple of the fraction. The two checks after it fix the form: a positive denominator
        // and no common factor. As gcd(0, n) is n, a difference of zero has to be held as 0 over
        // 1.
        EXPECT_EQ(items[i].numerator * bottom, top * items[i].denominator);
        EXPECT_GT(items[i].denominator, 0);
        EXPECT_EQ(std::gcd(items[i].numerator, items[i].denominator), 1);
    }
}

TEST(CheckUpItems, need_the_skills_of_the_studys_table_and_items_5_10_12_reducing) {
    const auto rows = csv_rows_after_header("qmatrix.csv");
    const auto& items = checkup::check_up_items();
    ASSERT_EQ(rows.size(), items.size());
    std::vector<int> reducing;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + rows[i][0]);
        // The item's number and then one column for each skill, which is why the skills are read
        // from 1 + skill.
        ASSERT_EQ(rows[i].size(), 1u + checkup::check_up_skill_count);
        EXPECT_EQ(std::stoi(rows[i][0]), items[i].number);
        for (int skill = 0; skill < checkup::check_up_skill_count; ++skill)
            EXPECT_EQ(items[i].skills[skill], rows[i][1 + skill] == "1") << "skill " << skill;
        // The last column is the skill of reducing the answer, so the flag must agree with it.
        EXPECT_EQ(items[i].needs_lowest_terms, rows[i].back() == "1");
        if (items[i].needs_lowest_terms) reducing.push_back(items[i].number);
    }
    // The numbers were gathered in item order, so they are compared as an ascending list.
    EXPECT_EQ(reducing, (std::vector<int>{5, 10, 12}));
}

// Each word of a column's name in the table is in the skill's plain name, so that the names
// keep the table's order (the record writes the skills in it).
TEST(CheckUpItems, name_the_skills_in_the_order_of_the_studys_table) {
    std::ifstream in(LESSON_SOURCE_DIR "/checkup/data/qmatrix.csv");
    std::string header;
    std::getline(in, header);
    std::istringstream columns(header);
    std::string column;
    std::getline(columns, column, ',');  // "item"
    int skill = 0;
    for (; std::getline(columns, column, ','); ++skill) {
        // Stops at a surplus column before skill_name is called with an index it would throw on.
        ASSERT_LT(skill, checkup::check_up_skill_count);
        const std::string name(checkup::skill_name(skill));
        std::istringstream words(column);
        for (std::string word; std::getline(words, word, '_');)
            EXPECT_NE(name.find(word), std::string::npos) << column << " / " << name;
    }
    // Catches a table with too few columns, which the loop alone would let pass.
    EXPECT_EQ(skill, checkup::check_up_skill_count);
    EXPECT_THROW(checkup::skill_name(checkup::check_up_skill_count), std::out_of_range);
}
