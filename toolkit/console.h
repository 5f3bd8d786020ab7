#pragma once
// The console the lesson waits and reads through: a millisecond delay, one key without echo,
// and a line typed with echo at a text cursor. When the pupil leaves during any of them
// (the window closed, the input ended) the surface is closed and the program ends with 1.
#include <cstddef>

void delay(int milliseconds);
// The key's code: 27 ESC, 13 Enter, the character of a printable key, 0 for keys with none.
int getch();
// Where the next line's echo starts: text column and row, both counted from 1.
void gotoxy(int column, int row);
// One line, without its newline, cut to fit `capacity` with its terminator.
void read_console_line(char* buffer, std::size_t capacity);
