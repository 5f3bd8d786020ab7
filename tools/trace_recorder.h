#pragma once
// Keeps the replay's record: one trace line per event, and a frame before every wait and read.
#include <fstream>
#include <optional>
#include <string>

#include "toolkit/event_log.h"

namespace tools {

class TraceRecorder : public toolkit::EventLog {
public:
    // Either may be empty: no trace file, no frames. Lines are numbered all the same.
    TraceRecorder(const std::string& trace_path, const std::string& frames_dir);

    bool ok() const { return ok_; }
    void record(const std::string& line, Moment, const toolkit::PixelBuffer&) override;

private:
    std::optional<std::ofstream> trace_;
    std::string frames_dir_;
    long line_number_ = 0;
    bool ok_ = true;
};

}  // namespace tools
