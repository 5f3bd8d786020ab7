#pragma once
// The card before each worked example: "EXAMPLE n" alone on the screen for 2000 ms.
void show_title_card(const char* title);
