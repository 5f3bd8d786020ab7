#include "toolkit/program_end.h"

#include <string>

#include "toolkit/event_log.h"
#include "toolkit/exit_status.h"

namespace toolkit {

namespace {

void log_exit(int status) {
    log_event([&] { return "exit " + std::to_string(status); });
}

}  // namespace

void end_program(int status) {
    log_exit(status);
    throw ProgramEnd{status};
}

int run_to_end(const std::function<void()>& body) {
    try {
        body();
    } catch (const ProgramEnd& end) {
        return end.status;
    }
    // A body that returns has nothing to unwind: a program's first throw reads its unwinding
    // tables in, which cost a short run as much as some of its screens.
    log_exit(success_status);
    return success_status;
}

}  // namespace toolkit
