#pragma once
// What the questions on the shared layout draw and ask alike: the regrouped numerator the
// pupil works out first, and the mixed-number answer written beside the result last.

// "?" at (418,100), the 127 x 35 borrow ring and its connector down to the "?", all LIGHTGREEN;
// the colour stays LIGHTGREEN.
void draw_missing_numerator();
// Stage 1: "What is the numerator?" in WHITE in the style in force, read at column 40 into
// answer_1; the slot is cleared and the typed text shown there in LIGHTGREEN at (echo_x,100),
// right or wrong. True when it is exactly `expected`.
bool ask_regrouped_numerator(const char* expected, int echo_x);
// The last stage: "What is your MIXED NUMBER ANSWER?" in WHITE label style, read at column 55
// into answer_4. When it is exactly `expected`, "= whole numerator/denominator" follows the
// result in WHITE and true is returned; otherwise nothing is drawn.
bool ask_mixed_number(const char* expected, const char* whole, const char* numerator,
                      const char* denominator);
