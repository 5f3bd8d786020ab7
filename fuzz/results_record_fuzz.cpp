// The record's reader on any bytes, as a teacher's spreadsheet or a torn download may leave a
// file: the summary and the class report are made of what it reads, every row it takes comes
// back the same when written and read again, and any fields (the input split at NUL bytes)
// come back the same through one CSV line.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/results_csv.h"
#include "record/results_report.h"
#include "record/results_rows.h"
#include "record/results_summary.h"
#include "toolkit/program_name.h"

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& detail) {
    toolkit::report_problem(what + ": " + detail);
    std::abort();
}

template <typename Row>
void check_written_again(const Row& row) {
    const std::string line = record::row_line(row);
    if (!line.ends_with("\r\n")) fail("a row written without its CR LF", line);
    const record::ReadRow again = record::read_row(std::string_view(line).substr(0, line.size() - 2));
    const Row* same = std::get_if<Row>(&again);
    if (!same) {
        const auto* damaged = std::get_if<record::DamagedRow>(&again);
        fail("a row written does not read again", line + (damaged ? " (" + damaged->why + ")" : ""));
    }
    if (record::row_line(*same) != line) fail("a row read again is another", line + record::row_line(*same));
}

void check_row(std::string_view line) {
    const record::ReadRow row = record::read_row(line);
    if (const auto* question = std::get_if<record::QuestionRow>(&row)) check_written_again(*question);
    if (const auto* end = std::get_if<record::EndRow>(&row)) check_written_again(*end);
}

void check_fields_round_trip(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t nul = text.find('\0', from);
        fields.emplace_back(text.substr(from, nul - from));
        // The record writes no line break inside a field, and a reader of lines takes none.
        if (fields.back().find_first_of("\r\n") != std::string::npos) return;
        if (nul == std::string_view::npos) break;
        from = nul + 1;
    }
    const std::string line = record::csv_line(fields);
    std::vector<std::string_view> read;
    std::string unescaped;
    if (!record::split_csv_fields(std::string_view(line).substr(0, line.size() - 2), read, unescaped))
        fail("a line written is not read as CSV", line);
    if (std::vector<std::string>(read.begin(), read.end()) != fields)
        fail("fields read back are not those written", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    record::ResultsReport report;
    std::istringstream file{std::string(text)};
    report.runs().read(file, "results.csv", [](const std::string& note) {
        if (!note.starts_with("results.csv: line ")) fail("a note that names no line", note);
    });
    std::ostringstream summary, html;
    record::write_results_summary(report.runs(), summary);
    report.write(html);

    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", from), text.size());
        check_row(text.substr(from, end - from));
        from = end + 1;
    }
    check_fields_round_trip(text);
    return 0;
}
