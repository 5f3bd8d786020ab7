#pragma once
// Writes the replay's frames on worker threads while the lesson draws on: encoding a frame
// takes far longer than drawing up to the next one. Each frame is a copy of the surface as it
// was when asked for, so what a file holds never depends on the threads.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/raster/pixel_buffer.h"
#include "tools/replay/output_failure.h"
#include "tools/replay/png_frame.h"

namespace tools {

class FrameWriters {
public:
    // With no threads, each frame is written at once by the caller.
    explicit FrameWriters(unsigned threads);
    // Waits for the frames being written; those not started yet are dropped.
    ~FrameWriters();
    FrameWriters(const FrameWriters&) = delete;
    FrameWriters& operator=(const FrameWriters&) = delete;

    // Queues the surface to be written to `path`; `order` ranks failures (the line number).
    // Waits while many frames are queued, so that memory stays bounded.
    void write(std::string path, const toolkit::PixelBuffer& surface, long order);
    // Once any frame has failed: waits for those being written, drops the rest and throws the
    // failure of the earliest in order. Otherwise returns at once.
    void check();
    // Waits for every queued frame, then throws as check() does.
    void finish();

private:
    struct Frame {
        std::string path;
        std::unique_ptr<PackedFrame> pixels;  // moved without copying them
        long order;
    };
    struct Failure {
        OutputFailure error;
        long order;
    };

    void work();
    // A copy written out already, or none.
    std::unique_ptr<PackedFrame> take_spare();
    // With the lock held: waits until nothing is queued or being written.
    void wait_until_idle(std::unique_lock<std::mutex>&);
    // With the lock held and the writers idle: throws the earliest failure, if any.
    void throw_failure() const;

    const std::size_t most_queued_;
    std::mutex mutex_;
    std::condition_variable work_ready_;   // a frame was queued, or the writers must stop
    std::condition_variable work_done_;    // a frame was taken or written
    std::deque<Frame> queued_;
    // Copies written out, kept for the next frames: a new one each frame would be mapped from
    // the system and given back again (it is too large for the heap's free lists), page
    // faults and all, and giving memory back stops every thread of the process.
    std::vector<std::unique_ptr<PackedFrame>> spare_;
    std::size_t being_written_ = 0;
    std::optional<Failure> first_failure_;
    std::atomic<bool> failed_ = false;  // first_failure_ is set
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// One thread for each core this process may use, up to a few (beyond that the disk, not
// encoding, sets the pace); none on a single core, where threads would only take turns.
unsigned frame_writer_threads();

}  // namespace tools
