#pragma once
// When a run started, how long it has lasted and the name that tells it from every other run,
// as the results record writes them. The lesson reads the computer's clock; the replay tool
// can be given a fixed start and count its virtual waits instead, so that its records can be
// compared byte for byte.
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace record {

class RunClock {
public:
    virtual ~RunClock() = default;
    // ISO 8601 to the second with the offset from UTC, e.g. "2026-12-22T10:00:00+01:00".
    virtual std::string start_time() const = 0;
    virtual long long seconds_since_start() const = 0;
    // Letters, digits and dashes, the same for the whole run.
    virtual std::string run_name() const = 0;
};

// Local time at construction (written out only when asked for: a run with no record never
// reads the time zone); the duration from a clock that never jumps.
class SystemClock : public RunClock {
public:
    SystemClock();
    std::string start_time() const override;
    long long seconds_since_start() const override;
    // 32 random hex digits: runs on many machines, merged into one report, never share one.
    // Drawn when first asked for: a run with no record never opens the random device.
    std::string run_name() const override;

private:
    std::time_t started_at_;
    std::chrono::steady_clock::time_point started_;
    mutable std::string run_name_;
};

// A given start; the duration from `elapsed_ms`, e.g. the sum of the virtual waits.
class FixedClock : public RunClock {
public:
    FixedClock(std::string start_time, std::function<long long()> elapsed_ms)
        : start_time_(std::move(start_time)), elapsed_ms_(std::move(elapsed_ms)) {}
    std::string start_time() const override { return start_time_; }
    long long seconds_since_start() const override { return elapsed_ms_() / 1000; }
    // Made from the start, so that the same start names the same run.
    std::string run_name() const override;

private:
    std::string start_time_;
    std::function<long long()> elapsed_ms_;
};

// True for YYYY-MM-DDTHH:MM:SS followed by Z or an offset +HH:MM / -HH:MM, with each number in
// its range.
bool is_start_time(std::string_view text);

}  // namespace record
