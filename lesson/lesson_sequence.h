#pragma once
// The lesson from the title to the score, run once, as its table of screens has it.
#include <cstdint>
#include <functional>

#include "lesson/screen_table.h"
#include "toolkit/lesson_progress.h"

extern std::int16_t graph_driver;
extern std::int16_t graph_mode;

// Opens the surface, runs every screen in order, clears the screen and closes the surface.
void run_lesson();
// The same from `first` on (a screen of the table: where --start enters it).
void run_lesson_from(const lesson::LessonScreen& first);
// The same for one screen alone, as the replay tool and the tests run it.
void run_one_screen(const lesson::LessonScreen& screen);

// Opens the surface, runs `screens`, clears the screen and closes the surface: every run of
// the lesson, of one screen or of a practice set is framed so.
void run_on_open_surface(const std::function<void()>& screens);

// Tells the record that a screen starts, then runs it: `show` may be a routine of the table or
// one given its data (a generated question), so that the record knows what is asked.
void run_screen(const toolkit::ScreenStarted& facts, const std::function<void()>& show);
