/*
 * Carries lines from the reading thread to the Take callback through batches that change hands by
 * unique_ptr. add() and add_too_long() fill one, send_filled() queues it in to_parse_, a worker
 * parses it with the mutex released, and parsed_ holds it until its turn; once taken it goes to
 * spare_, where filling() picks it up again. Without workers the reading thread does both steps
 * itself. finish() has to follow the last line, since a partly filled batch is not sent before
 * then.
 */
#include "record/row_batches.h"

#include <algorithm>
#include <system_error>

namespace record {

namespace {

// The reading thread reads the file and cuts it into lines meanwhile, and the rows are taken
// one batch at a time: beyond this many workers, those are what everyone waits for.
constexpr unsigned most_workers = 3;

}  // namespace

RowBatches::RowBatches(Take take) : take_(std::move(take)) {}

RowBatches::~RowBatches() {
    {
        // The flag is set under the mutex so that a worker between testing its condition and going
        // to sleep cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    to_work_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void RowBatches::add(std::string_view line, long number) {
    Batch& batch = filling();
    // The start is an offset, not a pointer, because appending may move the text: after "ab" and
    // "cde" the lines start at 0 and 2.
    batch.lines.push_back({batch.text.size(), line.size(), number, false});
    batch.text.append(line);
    if (batch.lines.size() == batch_lines) send_filled();
}

void RowBatches::add_too_long(long number) {
    Batch& batch = filling();
    batch.lines.push_back({batch.text.size(), 0, number, true});
    if (batch.lines.size() == batch_lines) send_filled();
}

void RowBatches::finish() {
    // filling_ is null just after a batch was sent, and present but without lines after one was
    // parsed here.
    if (filling_ && !filling_->lines.empty()) {
        // A record of one batch (or a machine without workers): not worth a thread.
        if (workers_.empty()) return parse_and_take_here();
        send_filled();
    }
    Lock lock(mutex_);
    // Failed batches count as taken too, so this wait ends after a failure as well.
    taken_changed_.wait(lock, [this] { return taken_ == sent_; });
    if (failure_) std::rethrow_exception(failure_);
}

RowBatches::Batch& RowBatches::filling() {
    if (filling_) return *filling_;
    {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            filling_ = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    if (!filling_) filling_ = std::make_unique<Batch>();
    return *filling_;
}

void RowBatches::send_filled() {
    if (!workers_asked_) start_workers();
    if (workers_.empty()) return parse_and_take_here();
    Lock lock(mutex_);
    // Holds the reader back while six batches are out: with sent_ 6 and taken_ 0 it sleeps until
    // taken_ is 1.
    taken_changed_.wait(lock, [this] { return sent_ - taken_ < batches_in_flight; });
    if (failure_) std::rethrow_exception(failure_);
    filling_->order = sent_++;
    to_parse_.push_back(std::move(filling_));
    lock.unlock();
    to_work_.notify_one();
}

void RowBatches::parse_and_take_here() {
    parse(*filling_);
    take(*filling_);
    filling_->empty();
}

void RowBatches::start_workers() {
    workers_asked_ = true;
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is left to the reading thread: 2 cores give one worker, 8 give three; a count of 0,
    // meaning unknown, gives none.
    const unsigned wanted = cores > 1 ? std::min(cores - 1, most_workers) : 0;
    try {
        for (unsigned worker = 0; worker < wanted; ++worker) workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // Fewer workers, or none: with none, the rest is parsed here.
    }
}

template <typename Step>
void RowBatches::without_lock(Lock& lock, Batch& batch, Step step) {
    lock.unlock();
    try {
        step(batch);
    } catch (...) {
        // An exception leaving a worker's thread function would end the program, so it travels
        // with the batch instead.
        batch.failure = std::current_exception();
    }
    lock.lock();
}

void RowBatches::work() {
    Lock lock(mutex_);
    for (;;) {
        to_work_.wait(lock, [this] { return stopping_ || !to_parse_.empty(); });
        if (stopping_) return;
        std::unique_ptr<Batch> batch = std::move(to_parse_.front());
        to_parse_.pop_front();
        without_lock(lock, *batch, parse);
        take_in_order(std::move(batch), lock);
    }
}

void RowBatches::take_in_order(std::unique_ptr<Batch> parsed, Lock& lock) {
    const long order = parsed->order;
    parsed_.emplace(order, std::move(parsed));
    // The flag is read and cleared under the lock, so a batch added here is seen by the taker's
    // next find().
    if (taking_) return;  // whoever is taking finds it there
    taking_ = true;
    for (auto next = parsed_.find(taken_); next != parsed_.end(); next = parsed_.find(taken_)) {
        std::unique_ptr<Batch> batch = std::move(next->second);
        parsed_.erase(next);
        if (!failure_) failure_ = batch->failure;
        if (!failure_ && !stopping_) {
            without_lock(lock, *batch, [this](const Batch& rows) { take(rows); });
            if (!failure_) failure_ = batch->failure;
        }
        // Counted even when its rows were skipped; otherwise the reader would wait forever for
        // this batch.
        ++taken_;
        batch->empty();
        spare_.push_back(std::move(batch));
        taken_changed_.notify_all();
    }
    taking_ = false;
}

void RowBatches::parse(Batch& batch) {
    // Rows only grow, so a reused batch may have more rows than lines; the line count is the one
    // to go by.
    if (batch.rows.size() < batch.lines.size()) batch.rows.resize(batch.lines.size());
    const std::string_view text = batch.text;
    for (std::size_t at = 0; at < batch.lines.size(); ++at) {
        const Line& line = batch.lines[at];
        if (!line.too_long) read_row(text.substr(line.start, line.size), batch.rows[at]);
    }
}

void RowBatches::take(const Batch& batch) {
    for (std::size_t at = 0; at < batch.lines.size(); ++at) {
        const Line& line = batch.lines[at];
        take_(line.number, line.too_long ? nullptr : &batch.rows[at]);
    }
}

}  // namespace record
