#pragma once
// The lesson's four text styles.

// DEFAULT_FONT size 6: 48 x 48 cells, the title words.
void set_banner_style();
// DEFAULT_FONT size 2: 16 x 16 cells, the score report.
void set_report_style();
// SMALL_FONT size 7: sentences, prompts, numerators and denominators.
void set_label_style();
// SMALL_FONT size 14: whole numbers, "=", "O.K.", the marks and the example titles.
void set_numeral_style();
