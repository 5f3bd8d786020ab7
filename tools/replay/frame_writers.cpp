/*
 * Passes frames from the drawing thread to workers through a bounded queue. `write` packs the
 * surface into a spare copy and queues it; a worker encodes and writes it with the lock released,
 * then gives the copy back. Workers only record a failure; it is thrown in the caller's thread by
 * `write`, `check` or `finish`.
 */
#include "tools/replay/frame_writers.h"

#include <sched.h>

#include <algorithm>
#include <utility>

#include "tools/replay/png_frame.h"

namespace tools {

FrameWriters::FrameWriters(unsigned threads) : most_queued_(2 * threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

FrameWriters::~FrameWriters() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // A worker returns only once the queue is empty, so frames left here would still be
        // written before the join.
        queued_.clear();
    }
    work_ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void FrameWriters::write(std::string path, const toolkit::PixelBuffer& surface, long order) {
    if (threads_.empty()) {
        write_png_frame(path, surface);
        return;
    }
    Frame frame{std::move(path), take_spare(), order};
    if (!frame.pixels) frame.pixels = std::make_unique<PackedFrame>();
    // Packed with the lock let go: the writers take it to finish each frame.
    pack_frame(surface, *frame.pixels);
    std::unique_lock lock(mutex_);
    // With 4 threads, a ninth waiting frame holds the caller here. A failure also ends the wait,
    // and this frame is then never queued.
    work_done_.wait(lock, [this] { return queued_.size() < most_queued_ || first_failure_; });
    if (first_failure_) {
        wait_until_idle(lock);
        throw_failure();
    }
    queued_.push_back(std::move(frame));
    lock.unlock();
    work_ready_.notify_one();
}

std::unique_ptr<PackedFrame> FrameWriters::take_spare() {
    const std::lock_guard lock(mutex_);
    if (spare_.empty()) return nullptr;
    auto spare = std::move(spare_.back());
    spare_.pop_back();
    return spare;
}

void FrameWriters::check() {
    // Asked at every event the lesson draws: most often without taking the lock.
    if (!failed_.load(std::memory_order_acquire)) return;
    std::unique_lock lock(mutex_);
    if (!first_failure_) return;
    wait_until_idle(lock);
    throw_failure();
}

void FrameWriters::finish() {
    std::unique_lock lock(mutex_);
    wait_until_idle(lock);
    throw_failure();
}

void FrameWriters::wait_until_idle(std::unique_lock<std::mutex>& lock) {
    // A failure stops the run at once: frames not started are not written.
    work_done_.wait(lock, [this] {
        // Cleared inside the condition because a frame still being written may fail during the
        // wait.
        if (first_failure_) queued_.clear();
        return queued_.empty() && being_written_ == 0;
    });
}

void FrameWriters::throw_failure() const {
    if (first_failure_) throw first_failure_->error;
}

void FrameWriters::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_ready_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (queued_.empty()) return;  // stopping, with nothing left to write
        Frame frame = std::move(queued_.front());
        queued_.pop_front();
        // Counted before the lock is released; otherwise `wait_until_idle` could see an empty
        // queue and return while this frame is unwritten.
        ++being_written_;
        lock.unlock();
        work_done_.notify_all();
        std::optional<OutputFailure> failure;
        try {
            write_png_frame(frame.path, *frame.pixels);
        } catch (const OutputFailure& error) {
            failure = error;
        }
        lock.lock();
        spare_.push_back(std::move(frame.pixels));
        --being_written_;
        // Frames can fail out of order: if 7 fails first and then 5, the failure of 5 replaces it.
        if (failure && (!first_failure_ || frame.order < first_failure_->order))
            first_failure_ = Failure{*failure, frame.order};
        if (failure) failed_.store(true, std::memory_order_release);
        work_done_.notify_all();
    }
}

unsigned frame_writer_threads() {
    // The cores this process may run on (as taskset or a container sets them), not the
    // machine's.
    cpu_set_t cores;
    const unsigned usable = sched_getaffinity(0, sizeof cores, &cores) == 0
                                ? static_cast<unsigned>(CPU_COUNT(&cores))
                                : std::thread::hardware_concurrency();
    // `hardware_concurrency` may return 0 when the count is unknown; that also gives no threads,
    // and the caller writes each frame itself.
    return usable <= 1 ? 0 : std::min(usable, most_frames_written_at_once);
}

}  // namespace tools
