#pragma once
// The regrouped numerator the pupil works out first: a LIGHTGREEN "?" in the answer slot that
// the borrow ring points to, and then what the pupil typed in its place.

// "?" at (418,100), the 127 x 35 borrow ring and its connector down to the "?", all LIGHTGREEN;
// the colour stays LIGHTGREEN.
void draw_missing_numerator();
// Stage 1: "What is the numerator?" in WHITE in the style in force, read at column 40 into
// answer_1; the slot is cleared and the typed text shown there in LIGHTGREEN at (echo_x,100),
// right or wrong. True when it is exactly `expected`.
bool ask_regrouped_numerator(const char* expected, int echo_x);
