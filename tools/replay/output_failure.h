#pragma once
// Output the replay could not write in full: the run stops at once and exits with status 3, so
// that an incomplete trace or frame folder never ends as a finished run.
#include <stdexcept>
#include <string>

#include "toolkit/exit_status.h"

namespace tools {

using toolkit::output_failure_status;

// Its message says what could not be written and why.
struct OutputFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `what` could not be written; `error_number` is the errno that says why (0 when unknown).
OutputFailure cannot_write(const std::string& what, int error_number);

}  // namespace tools
