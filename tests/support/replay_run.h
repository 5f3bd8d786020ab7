#pragma once
// Runs the lesson-replay program as a process, as other tools do, and reads what it left.
#include <filesystem>
#include <string>

#include "support/recorded_trace.h"
#include "toolkit/pixel_buffer.h"

namespace testing_support {

struct ReplayRun : RecordedTrace {
    int status = -1;
    std::string error_output;
    std::filesystem::path folder;

    // The frame written before trace line `line_number` (counted from 1).
    toolkit::PixelBuffer frame(std::size_t line_number) const;
    toolkit::PixelBuffer final_frame() const;
};

// `arguments` come after --trace and --frames; `keys` is standard input.
ReplayRun run_replay(const std::string& keys, const std::string& arguments = "");

}  // namespace testing_support
