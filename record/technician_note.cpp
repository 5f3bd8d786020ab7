#include "record/technician_note.h"

#include <syslog.h>

#include "toolkit/program_name.h"

namespace lesson {

void tell_technician(const std::string& program, const std::string& message) {
    toolkit::report_problem(message);
    ::openlog(program.c_str(), LOG_PID, LOG_USER);
    ::syslog(LOG_WARNING, "%s", message.c_str());
    ::closelog();
}

}  // namespace lesson
