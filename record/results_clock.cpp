#include "record/results_clock.h"

#include <cstdio>
#include <ctime>
#include <random>
#include <regex>

namespace lesson {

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
    : started_at_(std::time(nullptr)), started_(std::chrono::steady_clock::now()),
      run_name_(random_run_name()) {}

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
    static const std::regex pattern(
        R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(Z|[+-](\d{2}):(\d{2})))");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, pattern)) return false;
    auto number = [&parts](int index) { return std::stoi(parts[index].str()); };
    const bool offset_in_range = parts[7] == "Z" || (number(8) <= 23 && number(9) <= 59);
    return number(2) >= 1 && number(2) <= 12 && number(3) >= 1 && number(3) <= 31 &&
           number(4) <= 23 && number(5) <= 59 && number(6) <= 60 && offset_in_range;
}

}  // namespace lesson
