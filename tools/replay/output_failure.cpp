#include "tools/replay/output_failure.h"

#include <cstring>

#include "toolkit/printable_text.h"

namespace tools {

OutputFailure cannot_write(const std::string& what, int error_number) {
    const std::string why = error_number ? std::strerror(error_number) : "the write failed";
    // `what` names a file given on the command line, which may hold anything.
    return OutputFailure("cannot write " + toolkit::printable(what) + ": " + why);
}

}  // namespace tools
