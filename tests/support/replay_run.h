#pragma once
// Runs the lesson-replay program as a process, as other tools do, and reads what it left.
#include <filesystem>
#include <string>

#include "support/recorded_trace.h"
#include "toolkit/raster/pixel_buffer.h"

namespace testing_support {

struct ReplayRun : RecordedTrace {
    int status = -1;
    std::string output;  // standard output
    std::string error_output;
    std::filesystem::path folder;

    // The frame written before trace line `line_number` (counted from 1).
    toolkit::PixelBuffer frame(std::size_t line_number) const;
    toolkit::PixelBuffer final_frame() const;
};

// Where a run writes. Relative paths are taken from the run's folder, which holds the file
// "keys" (standard input); the trace is read back only from the default place.
struct ReplayOutput {
    std::string trace = "trace";
    std::string frames = "frames";
    // Mount options (such as "ro" or "size=16k") of a file system of the frames folder's own,
    // made in a private mount namespace, which needs root; empty for none.
    std::string frames_mount;
    bool traced = true;  // false: no --trace at all
    bool framed = true;  // false: no --frames, for a run that needs only its trace
};

// `arguments` come after --trace and --frames; `keys` is standard input.
ReplayRun run_replay(const std::string& keys, const std::string& arguments = "",
                     const ReplayOutput& output = {});

// Whether run_replay can give the frames folder a file system of its own here.
bool can_mount_frames();

}  // namespace testing_support
