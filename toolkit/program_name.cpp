/*
 * Keeps its own copy of the program's name and puts it before each problem reported.
 */
#include "toolkit/program_name.h"

#include <cstdio>

namespace toolkit {

namespace {
std::string name = "lesson";
}

void set_program_name(std::string_view started_as) { name = started_as; }

// The view holds only until the name is next set.
std::string_view program_name() { return name; }

void report_problem(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), message.c_str());
}

}  // namespace toolkit
