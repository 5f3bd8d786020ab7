#pragma once
// Runs the lesson-replay program as a process, as other tools do, and reads what it left.
#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/pixel_buffer.h"

namespace testing_support {

struct ReplayRun {
    int status = -1;
    std::vector<std::string> trace;
    std::string error_output;
    std::filesystem::path folder;

    // The frame written before trace line `line_number` (counted from 1).
    toolkit::PixelBuffer frame(std::size_t line_number) const;
    toolkit::PixelBuffer final_frame() const;
    // Line numbers (from 1) of the trace lines that start with `prefix`.
    std::vector<std::size_t> lines_starting(const std::string& prefix) const;
    bool has_line(const std::string& line) const;
};

// `arguments` come after --trace and --frames; `keys` is standard input.
ReplayRun run_replay(const std::string& keys, const std::string& arguments = "");

}  // namespace testing_support
