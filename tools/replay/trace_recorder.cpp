/*
 * Turns each event into a trace line and, depending on its moment, a PNG of the surface, with one
 * running number tying the two together. The constructor sets up the outputs, record() feeds them,
 * and finish() comes last, draining the frame writers before it closes the trace. An output that
 * was not asked for stays a null trace_ or an empty frame_writers_, which the later methods test.
 */
#include "tools/replay/trace_recorder.h"

#include <cerrno>
#include <filesystem>

#include "tools/replay/output_failure.h"
#include "tools/replay/png_frame.h"

namespace tools {

TraceRecorder::TraceRecorder(const std::string& trace_path, const std::string& frames_dir,
                             const toolkit::PixelBuffer& surface)
    : trace_name_("the trace file '" + trace_path + "'"), trace_(nullptr, std::fclose),
      frames_dir_(frames_dir), surface_(surface) {
    if (!frames_dir_.empty()) {
        std::error_code error;
        std::filesystem::create_directories(frames_dir_, error);
        if (error)
            throw OutputFailure("cannot make the frames folder '" + frames_dir_ + "': " +
                                error.message());
        frame_writers_.emplace(frame_writer_threads());
    }
    if (trace_path.empty()) return;
    trace_.reset(std::fopen(trace_path.c_str(), "wb"));
    if (!trace_) throw cannot_write(trace_name_, errno);
}

void TraceRecorder::record(const std::string& line, Moment moment) {
    ++line_number_;
    if (frame_writers_) {
        // Runs for drawing events too, so an earlier frame's failure throws before this event's
        // line is written.
        frame_writers_->check();
        if (moment == Moment::blocking) {
            char name[32];
            std::snprintf(name, sizeof name, "/%05ld.png", line_number_);
            frame_writers_->write(frames_dir_ + name, surface_, line_number_);
        } else if (moment == Moment::closing) {
            // The last frame, and only once every other is whole.
            frame_writers_->finish();
            write_png_frame(frames_dir_ + "/final.png", surface_);
        }
    }
    if (trace_ && (std::fputs(line.c_str(), trace_.get()) == EOF ||
                   std::fputc('\n', trace_.get()) == EOF))
        throw cannot_write(trace_name_, errno);
}

void TraceRecorder::finish() {
    if (frame_writers_) frame_writers_->finish();
    if (!trace_) return;
    // Closing flushes what is still buffered: a full disk often shows only here.
    if (std::fclose(trace_.release()) != 0) throw cannot_write(trace_name_, errno);
}

}  // namespace tools
