/*
 * Holds the program's name and puts it in front of each message sent to standard error.
 */
#include "toolkit/program_name.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "toolkit/exit_status.h"

namespace toolkit {

namespace {
std::string name = "lesson";
}

void set_program_name(std::string_view started_as) { name = started_as; }

// The view points into the stored string, so setting the name again can leave an earlier view
// dangling.
std::string_view program_name() { return name; }

void report_problem(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
}

int report_unwritten_output() {
    const int why = errno;  // before anything here can change it
    report_problem(std::string("cannot write to standard output: ") +
                   (why ? std::strerror(why) : "the write failed"));
    return output_failure_status;
}

}  // namespace toolkit
