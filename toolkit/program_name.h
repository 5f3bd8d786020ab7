#pragma once
// The name the program was started by, which starts every message it writes, so that an
// installed copy names itself as the user typed it ("fractions-lesson: ...").
#include <string>
#include <string_view>

namespace toolkit {

// Set once the command line is read.
void set_program_name(std::string_view name);
// "lesson" until it is set.
std::string_view program_name();
// One line on standard error: the program's name, ": ", `message` and a newline.
void report_problem(const std::string& message);

}  // namespace toolkit
