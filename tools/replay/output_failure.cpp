/*
 * Builds the exception for failed output but leaves the throwing to the caller.
 */
#include "tools/replay/output_failure.h"

#include <cstring>

namespace tools {

OutputFailure cannot_write(const std::string& what, int error_number) {
    const std::string why = error_number ? std::strerror(error_number) : "the write failed";
    return OutputFailure("cannot write " + what + ": " + why);
}

}  // namespace tools
