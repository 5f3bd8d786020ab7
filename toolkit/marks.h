#pragma once
// The marks of a question: "O.K." after a stage, the mark that ends it with its closing pause,
// and the tally the score report reads.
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
// "CORRECT" after the last stage answered right; after a wrong answer the prompt strip is
// cleared and "NO!" "WRONG" shown. Then the closing pause.
void end_question(bool answered_right);
// "O.K." in YELLOW at (500,100) for 2000 ms, then taken away in BLACK.
void flash_ok();

// The percent score of `correct` right out of `tried`, truncated as the score screen shows it;
// none when nothing was tried. The score screen and the teacher's record both count by it.
std::optional<int> percent_score(int correct, int tried);
