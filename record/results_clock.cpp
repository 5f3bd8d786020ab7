#include "record/results_clock.h"

#include <cstdio>
#include <ctime>
#include <random>

namespace record {

namespace {

std::string random_run_name() {
    std::random_device random;
    char text[33];
    for (int part = 0; part < 4; ++part)
        std::snprintf(text + 8 * part, 9, "%08x", static_cast<unsigned>(random()));
    return text;
}

}  // namespace

SystemClock::SystemClock()
    : started_at_(std::time(nullptr)), started_(std::chrono::steady_clock::now()) {}

std::string SystemClock::run_name() const {
    if (run_name_.empty()) run_name_ = random_run_name();
    return run_name_;
}

std::string SystemClock::start_time() const {
    std::tm local{};
    localtime_r(&started_at_, &local);
    char time[32], offset[8];
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%S", &local);
    // strftime writes the offset as +0100; ISO 8601's extended form wants +01:00.
    std::strftime(offset, sizeof offset, "%z", &local);
    char text[48];
    std::snprintf(text, sizeof text, "%s%.3s:%s", time, offset, offset + 3);
    return text;
}

long long SystemClock::seconds_since_start() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                            started_)
        .count();
}

std::string FixedClock::run_name() const {
    std::string name = "fixed-";
    for (const char c : start_time_)
        if (c >= '0' && c <= '9') name += c;
    return name;
}

bool is_start_time(std::string_view text) {
    // Read by hand, not by a regular expression: every row of a record has one, and matching
    // it took most of the time a summary of a large record took.
    // "YYYY-MM-DDTHH:MM:SS" then "Z" or "+HH:MM"; '#' stands for a digit.
    const std::string_view shape = text.size() == 20 ? "####-##-##T##:##:##Z"
                                                     : "####-##-##T##:##:##+##:##";
    if (text.size() != shape.size()) return false;
    for (std::size_t at = 0; at < shape.size(); ++at) {
        const char c = text[at];
        const bool fits = shape[at] == '#' ? c >= '0' && c <= '9'
                          : shape[at] == '+' ? c == '+' || c == '-'
                                             : c == shape[at];
        if (!fits) return false;
    }
    auto number = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const bool offset_in_range = text.size() == 20 || (number(20) <= 23 && number(23) <= 59);
    return number(5) >= 1 && number(5) <= 12 && number(8) >= 1 && number(8) <= 31 &&
           number(11) <= 23 && number(14) <= 59 && number(17) <= 60 && offset_in_range;
}

}  // namespace record
