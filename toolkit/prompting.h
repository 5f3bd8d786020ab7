#pragma once
// The prompt strip, the answer slot, the pause line and typed answers.
#include <cstdint>

// One per stage of a question; they keep their texts from one question to the next.
extern char answer_1[80];
extern char answer_2[80];
extern char answer_3[80];
extern char answer_4[80];
// The code of the key read by the last pause.
extern std::int16_t last_key;

// bar (0,0)-(639,30); leaves the fill SOLID BLACK and the colour BLACK.
void clear_prompt_strip();
// bar (415,90)-(438,122); leaves the fill SOLID BLACK and the colour BLACK.
void clear_answer_slot();
// Shows the pause line and waits for a key; ESC ends the program with status 1.
// Leaves the colour BLACK and label style in force.
void pause_or_quit();
// Reads one typed line into `buffer` (80 characters), echoed from `column` of text row 1.
void read_answer(int column, char* buffer);
