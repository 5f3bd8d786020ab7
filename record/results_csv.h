#pragma once
// Lines of comma-separated values as RFC 4180 has them: a field is quoted when it holds a
// comma, a quote, a line break or a space at either end, a quote inside it is doubled, and
// each line ends in CR LF. This is the one place where the record's fields become text.
#include <string>
#include <string_view>
#include <vector>

namespace record {

// One line, with its CR LF.
std::string csv_line(const std::vector<std::string>& fields);

// The fields of one line (its line ending already taken off) as views into `line`, or into
// `unescaped` for a quoted field with a doubled quote; false when the line is not well-formed
// CSV: a quote inside an unquoted field, text after a closing quote, an unclosed quote. A
// field that holds a line break is not read: the record writes none, and reading line by line
// keeps a damaged line from spoiling the ones after it. For a reader of many lines: nothing is
// copied, and the two keep their room from line to line.
bool split_csv_fields(std::string_view line, std::vector<std::string_view>& fields,
                      std::string& unescaped);

}  // namespace record
