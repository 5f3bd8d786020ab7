#pragma once
// Keeps the replay's record: one trace line per event, and a frame before every wait and read.
// Every write is checked: the first that fails throws OutputFailure, which ends the run. Frames
// are written on other threads; one that failed stops the run at the next event, and the close
// (final.png) and the end of the trace wait until all are written.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/event_log.h"
#include "toolkit/raster/pixel_buffer.h"
#include "tools/replay/frame_writers.h"

namespace tools {

class TraceRecorder : public toolkit::EventLog {
public:
    // Either path may be empty: no trace file, no frames. Lines are numbered all the same.
    // Frames are taken of `surface`. Makes the frames folder and opens the trace file; throws
    // OutputFailure when it cannot.
    TraceRecorder(const std::string& trace_path, const std::string& frames_dir,
                  const toolkit::PixelBuffer& surface);

    void record(const std::string& line, Moment) override;
    bool wants_lines() const override { return trace_ != nullptr; }
    // Writes out and closes the trace; a run is complete only once this has returned.
    void finish();

private:
    std::string trace_name_;  // as error messages name it
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace_;
    std::string frames_dir_;
    const toolkit::PixelBuffer& surface_;
    std::optional<FrameWriters> frame_writers_;  // with a frames folder only
    long line_number_ = 0;
};

}  // namespace tools
