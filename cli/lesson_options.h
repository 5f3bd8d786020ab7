#pragma once
// The lesson program's options: their table, and what a command line asks for with them.
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/run_options.h"
#include "lesson/screen_table.h"

namespace cli {

struct LessonOptions {
    // The screen of the lesson's table it starts at.
    const lesson::LessonScreen* start = &lesson::lesson_screens().front();
    bool windowed = false;
    // Only whole-number scales, never the sharp scaling to the largest picture that fits.
    bool whole_scaling_only = false;
    // The record, and what runs instead of the lesson.
    RunOptions run;
};

extern const ProgramSpec lesson_program;

// What the options given ask for, or an error that names the bad value.
std::variant<LessonOptions, std::string> lesson_options(const CommandLine& given);

// Parses argv (read_options): the options to run with, or the status to exit with at once.
std::variant<LessonOptions, int> read_lesson_options(int argc, char** argv);

}  // namespace cli
