#pragma once
// A run's trace, one event a line, and the questions the tests ask of it.
#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

struct RecordedTrace {
    std::vector<std::string> trace;

    // Line numbers (from 1) of the trace lines that start with `prefix`.
    std::vector<std::size_t> lines_starting(const std::string& prefix) const;
    std::size_t count_lines_starting(const std::string& prefix) const {
        return lines_starting(prefix).size();
    }
    // Of the lines starting with `prefix`, those strictly between lines `after` and `before`.
    std::size_t count_lines_between(const std::string& prefix, std::size_t after,
                                    std::size_t before) const;
    bool has_line(const std::string& line) const;
    // How many trace lines are exactly `line`.
    std::size_t count_line(const std::string& line) const;
};

}  // namespace testing_support
