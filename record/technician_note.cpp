#include "record/technician_note.h"

#include <syslog.h>

#include "toolkit/program_name.h"

namespace record {

void tell_technician(const std::string& message) {
    toolkit::report_problem(message);
    // The log keeps the name's address until it is closed: a copy that ends with a NUL.
    const std::string program(toolkit::program_name());
    ::openlog(program.c_str(), LOG_PID, LOG_USER);
    ::syslog(LOG_WARNING, "%s", message.c_str());
    ::closelog();
}

}  // namespace record
