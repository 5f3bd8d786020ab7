#include "record/technician_note.h"

#include <syslog.h>

#include <cstdio>

namespace lesson {

void tell_technician(const std::string& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    ::openlog(program.c_str(), LOG_PID, LOG_USER);
    ::syslog(LOG_WARNING, "%s", message.c_str());
    ::closelog();
}

}  // namespace lesson
