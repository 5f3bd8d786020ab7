#pragma once
// What every practice question shares: asking one stage, and the ending.

// True when the typed `answer` is exactly `expected`: same characters, same case, no spaces
// trimmed. The verdict goes to the teacher's record as the stage's own.
bool judge_answer(const char* answer, const char* expected);
// Prints `prompt` at the top-left of the prompt strip in the colour and style in force and
// reads the answer at `column` of text row 1 into `answer`, then judges it.
bool ask_stage(const char* prompt, int column, char* answer, const char* expected);
// Stage 1 where the numerator is typed into the answer slot: the prompt in WHITE, then the
// typed text, right or wrong, stands in LIGHTGREEN at (x, 100), where the "?" was (a little
// left of it in some questions, so that two digits fit the slot). True when it is `expected`.
bool ask_numerator(int x, const char* expected);
// The last stage: "What is your MIXED NUMBER ANSWER?" in WHITE label style, read at column 55
// into answer_4. When it is exactly `expected`, "= whole numerator/denominator" follows the
// result in WHITE and true is returned; otherwise nothing more is drawn.
bool ask_mixed_number(const char* expected, const char* whole, const char* numerator,
                      const char* denominator);
