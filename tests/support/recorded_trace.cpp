/*
 * Answers questions about a trace by scanning it in full on each call. Prefix questions go through
 * the list of matching line numbers, while whole-line questions compare the stored lines directly.
 */
#include "support/recorded_trace.h"

#include <algorithm>

namespace testing_support {

std::vector<std::size_t> RecordedTrace::lines_starting(const std::string& prefix) const {
    std::vector<std::size_t> numbers;
    // Searching backwards from position 0 can match only at the start of the line.
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].rfind(prefix, 0) == 0) numbers.push_back(i + 1);
    return numbers;
}

std::size_t RecordedTrace::count_lines_between(const std::string& prefix, std::size_t after,
                                               std::size_t before) const {
    const auto numbers = lines_starting(prefix);
    return std::count_if(numbers.begin(), numbers.end(),
                         [&](std::size_t line) { return line > after && line < before; });
}

bool RecordedTrace::has_line(const std::string& line) const {
    return std::find(trace.begin(), trace.end(), line) != trace.end();
}

std::size_t RecordedTrace::count_line(const std::string& line) const {
    return std::count(trace.begin(), trace.end(), line);
}

}  // namespace testing_support
