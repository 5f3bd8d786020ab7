#pragma once
// The columns of the summary's plain-text tables.
#include <cstddef>
#include <string>
#include <string_view>

namespace record {

// Adds `text` to `line` filled out with spaces to `width` bytes, after it or (for numbers)
// before it; a longer text is kept whole.
inline void add_padded(std::string& line, std::string_view text, std::size_t width, bool before = false) {
    const std::size_t fill = text.size() < width ? width - text.size() : 0;
    if (before) line.append(fill, ' ');
    line += text;
    if (!before) line.append(fill, ' ');
}

// Starts a line of a table of runs, in `line`: its date, time and score columns, the score's
// figures to the right, as every such table of the summary has them.
inline void start_run_line(std::string& line, std::string_view date, std::string_view time,
                           std::string_view score) {
    line.assign("  ");
    add_padded(line, date, 10);
    line += "  ";
    add_padded(line, time, 5);
    line += "  ";
    add_padded(line, score, 8, true);
}

}  // namespace record
