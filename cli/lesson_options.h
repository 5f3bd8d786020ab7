#pragma once
// The lesson program's options: their table, and what a command line asks for with them.
#include <optional>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/practice_options.h"
#include "lesson/screen_table.h"
#include "cli/record_options.h"

namespace lesson {

struct LessonOptions {
    // The screen of the lesson's table it starts at.
    const LessonScreen* start = &lesson_screens().front();
    bool windowed = false;
    // Only whole-number scales, never the sharp scaling to the largest picture that fits.
    bool whole_scaling_only = false;
    RecordSettings record;
    // The practice set to run instead of the lesson, when asked.
    std::optional<PracticeSettings> practice;
    // The check-up instead of the lesson.
    bool check_up = false;
    // The summary or the report to make instead of running the lesson, when asked.
    RecordReading reading;
};

extern const ProgramSpec lesson_program;

// What the options given ask for, or an error that names the bad value.
std::variant<LessonOptions, std::string> lesson_options(const CommandLine& given);

// Parses argv: the options to run with, or the status to exit with at once, as
// read_command_line does (a bad value is reported as any other usage error, status 2).
std::variant<LessonOptions, int> read_lesson_options(int argc, char** argv);

}  // namespace lesson
