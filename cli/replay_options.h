#pragma once
// The replay tool's options: their table, and what a command line asks for with them.
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "cli/run_options.h"
#include "lesson/screen_table.h"

namespace cli {

struct ReplayOptions {
    // Where the trace and the frames go; empty for none.
    std::string trace;
    std::string frames;
    // The one screen routine to run instead of the lesson, when asked.
    const lesson::LessonScreen* screen = nullptr;
    // The record's start time (--clock), its length then the virtual waits; empty for the
    // system's clock.
    std::string clock;
    // The record, and what runs instead of the lesson.
    RunOptions run;
};

extern const ProgramSpec replay_program;

// What the options given ask for, or an error that names the bad value.
std::variant<ReplayOptions, std::string> replay_options(const CommandLine& given);

// Parses argv (read_options): the options to run with, or the status to exit with at once.
std::variant<ReplayOptions, int> read_replay_options(int argc, char** argv);

}  // namespace cli
