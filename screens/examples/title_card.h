#pragma once
// The card that opens each worked example: its title alone on the screen for two seconds.

// Clears the screen, shows `title` in YELLOW numerals at (190,220) for 2000 ms, clears again.
void show_title_card(const char* title);
