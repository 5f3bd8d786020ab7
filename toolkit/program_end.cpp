#include "toolkit/program_end.h"

#include <string>

#include "toolkit/event_log.h"
#include "toolkit/exit_status.h"

namespace toolkit {

void end_program(int status) {
    log_event([&] { return "exit " + std::to_string(status); });
    throw ProgramEnd{status};
}

int run_to_end(const std::function<void()>& body) {
    try {
        body();
        end_program(success_status);
    } catch (const ProgramEnd& end) {
        return end.status;
    }
}

}  // namespace toolkit
