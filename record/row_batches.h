#pragma once
// The rows of a large record parsed on threads of their own. Parsing a line is most of what
// reading a record costs, and every line parses alone: lines are gathered in batches, each
// batch is parsed on a worker thread, and the rows are handed on in the file's order, one
// batch at a time, by whichever worker finds the next batch in order parsed: whoever takes the
// rows sees them as if read one by one, on one thread at a time. A record of one batch, or a
// machine of one core, is parsed where it is read, without a thread.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "record/results_rows.h"

namespace record {

class RowBatches {
public:
    // Told of each line's row in the file's order, with the line's number; a line too long
    // to be a row comes without one. Called on one thread at a time, not always the same.
    using Take = std::function<void(long number, const ReadRow* row)>;
    explicit RowBatches(Take take);
    RowBatches(const RowBatches&) = delete;
    RowBatches& operator=(const RowBatches&) = delete;
    // Stops the workers; rows not yet taken are dropped (finish() takes them).
    ~RowBatches();

    void add(std::string_view line, long number);
    void add_too_long(long number);
    // Takes every row still in a batch; throws what parsing or taking a batch threw.
    void finish();

    // A batch holds this many lines at most, and so many are sent and not yet taken at once:
    // what is kept stays a few megabytes whatever the file's size.
    static constexpr std::size_t batch_lines = 512;
    static constexpr long batches_in_flight = 6;

private:
    struct Line {
        std::size_t start = 0;
        std::size_t size = 0;
        long number = 0;
        bool too_long = false;
    };
    struct Batch {
        long order = 0;    // the batches before it in the file
        std::string text;  // the lines, one after another
        std::vector<Line> lines;
        std::vector<ReadRow> rows;  // kept from use to use, so that their texts keep their room
        std::exception_ptr failure;  // what parsing it threw
        // Emptied for its next use, keeping its room.
        void empty() {
            text.clear();
            lines.clear();
            failure = nullptr;
        }
    };
    using Lock = std::unique_lock<std::mutex>;

    Batch& filling();
    void send_filled();
    // Parses the batch being filled and takes its rows on the reading thread, as a machine
    // without workers and a record of one batch do.
    void parse_and_take_here();
    void start_workers();
    void work();
    // Parsed batches wait here until every batch before them is taken; the thread that finds
    // the next one in order takes it, and the ones after it that are parsed already.
    void take_in_order(std::unique_ptr<Batch> parsed, Lock& lock);
    // Calls `step` on the batch with the lock let go meanwhile; what it throws is kept there.
    template <typename Step>
    static void without_lock(Lock& lock, Batch& batch, Step step);
    static void parse(Batch& batch);
    void take(const Batch& batch);

    Take take_;
    std::unique_ptr<Batch> filling_;
    long sent_ = 0;  // batches sent to be parsed, counted by the reading thread alone
    bool workers_asked_ = false;  // at the first full batch: a record of one batch needs none
    std::vector<std::thread> workers_;

    // The rest is shared, under mutex_.
    std::mutex mutex_;
    std::condition_variable to_work_;  // a batch sent, or the workers told to stop
    std::condition_variable taken_changed_;  // a batch taken
    std::deque<std::unique_ptr<Batch>> to_parse_;
    std::map<long, std::unique_ptr<Batch>> parsed_;  // by order, waiting for their turn
    std::vector<std::unique_ptr<Batch>> spare_;
    long taken_ = 0;       // the first batches of the file, whose rows were taken
    bool taking_ = false;  // a thread is taking rows
    std::exception_ptr failure_;  // the first thing a batch threw; later ones are not taken
    bool stopping_ = false;
};

}  // namespace record
