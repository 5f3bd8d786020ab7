/*
 * Numbers each event, writes its line to the trace if there is one, and saves a PNG of the surface
 * passed in at moments other than drawing.
 */
#include "tools/trace_recorder.h"

#include <cstdio>

#include "tools/png_frame.h"

namespace tools {

TraceRecorder::TraceRecorder(const std::string& trace_path, const std::string& frames_dir)
    : frames_dir_(frames_dir) {
    if (!trace_path.empty()) {
        trace_.emplace(trace_path, std::ios::binary | std::ios::trunc);
        ok_ = static_cast<bool>(*trace_);
    }
}

void TraceRecorder::record(const std::string& line, Moment moment,
                           const toolkit::PixelBuffer& surface) {
    ++line_number_;
    if (!frames_dir_.empty() && moment != Moment::drawing) {
        char name[32];
        std::snprintf(name, sizeof name, "%05ld.png", line_number_);
        const std::string file = moment == Moment::blocking ? name : "final.png";
        // The write stands left of && so that it still runs after an earlier failure, while ok_,
        // once false, stays false.
        ok_ = write_png_frame(frames_dir_ + "/" + file, surface) && ok_;
    }
    if (trace_) *trace_ << line << '\n';
}

}  // namespace tools
