#pragma once
// Ending the program from deep inside the lesson: recorded, then unwound to the entry point,
// which returns the status.
#include <functional>

namespace toolkit {

struct ProgramEnd {
    int status;
};

[[noreturn]] void end_program(int status);

// Runs `body` and ends with status 0, or with the status something inside it ended with.
int run_to_end(const std::function<void()>& body);

}  // namespace toolkit
