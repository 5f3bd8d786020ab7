#pragma once
// The lesson from the title to the score, run once.
#include <cstdint>

extern std::int16_t graph_driver;
extern std::int16_t graph_mode;

// Where a teacher may start the lesson; it always runs on from there to the score.
enum class FirstScreen { title, introduction, example_1, example_2, example_3, questions };

// Opens the surface, runs every screen in order, clears the screen and closes the surface.
void run_lesson();
// The same from `first` on.
void run_lesson_from(FirstScreen first);
// The same for one screen alone, as the replay tool and the tests run it.
void run_one_screen(void (*screen)());
