#pragma once
// The mark that ends each question, and the tally the score report reads.
#include <cstdint>
#include <optional>

extern std::int16_t correct_count;
extern std::int16_t tried_count;

// Counts a question right or wrong and tells the record, showing nothing.
void count_mark(bool right);
// Counts a right question and shows "CORRECT"; leaves YELLOW and numeral style in force.
void mark_correct();
// Counts a wrong question, shows "NO!" and "WRONG" for 2000 ms; leaves LIGHTRED and numeral style.
void mark_wrong();

// The percent score of `correct` right out of `tried`, truncated as the score screen shows it;
// none when nothing was tried. The score screen and the teacher's record both count by it.
std::optional<int> percent_score(int correct, int tried);
