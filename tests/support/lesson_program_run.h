#pragma once
// Runs the lesson program as a process, as a teacher would start it, and keeps what it said.
#include <string>

namespace testing_support {

struct LessonProgramRun {
    int status = -1;
    std::string output;        // standard output
    std::string error_output;  // standard error
};

// `arguments` follow the program's name, shell-quoted by the caller; `environment` is a list
// of NAME=VALUE for env(1), which also unsets any display a desktop session set. There is no
// standard input, and a program still running after 20 s is stopped (status 124).
LessonProgramRun run_lesson_program(const std::string& arguments, const std::string& environment);

}  // namespace testing_support
