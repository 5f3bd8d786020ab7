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
// One line on standard error: the program's name, ": ", `message` and a newline. Every message
// a program writes there goes through here.
void report_problem(const std::string& message);
// Says "cannot write to standard output: WHY", the reason errno holds ("the write failed" when
// it holds none), and returns
// output_failure_status: what was lost to a full disk or a closed pipe never passes for shown.
int report_unwritten_output();

}  // namespace toolkit
