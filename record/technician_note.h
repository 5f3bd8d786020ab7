#pragma once
// What the machine's technician must hear of: a results file that cannot be used, a line of
// the settings that is ignored.
#include <string>

namespace record {

// "PROGRAM: MESSAGE" on standard error (toolkit::report_problem), which a pupil in a window
// never sees, and MESSAGE in the system log under the program's name, where the technician
// finds it.
void tell_technician(const std::string& message);

}  // namespace record
