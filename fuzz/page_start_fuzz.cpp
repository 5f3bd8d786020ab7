// What the page hands the lesson at its start, on any bytes (split at NUL bytes into the
// pupil's name and the start time from its address, and where a learning platform says the
// last run left): a row of the run with the name and start taken, and the run's name made of
// that start, reads back the same from the record, and a place taken to go on from is one a
// run could have left, written and read again as the same place.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "lesson/resume_point.h"
#include "record/results_clock.h"
#include "record/results_rows.h"
#include "toolkit/program_name.h"

namespace {

[[noreturn]] void fail(const std::string& what, std::string_view given) {
    toolkit::report_problem(what + ": '" + std::string(given) + "'");
    std::abort();
}

// The next part of `text` before a NUL byte, or all that is left.
std::string_view next_part(std::string_view& text) {
    const std::size_t nul = text.find('\0');
    const std::string_view part = text.substr(0, nul);
    text.remove_prefix(nul == std::string_view::npos ? text.size() : nul + 1);
    return part;
}

void check_run_row(std::string_view name, std::string_view start) {
    const bool name_taken = record::pupil_name_problem(name).empty();
    const bool start_taken = record::is_start_time(start);
    if (!name_taken && !start_taken) return;
    record::EndRow row{.started = start_taken ? std::string(start) : "2026-12-22T10:00:00+01:00",
                       .pupil = name_taken ? std::string(name) : ""};
    row.run = record::FixedClock(row.started, [] { return 0LL; }).run_name();
    const std::string line = record::row_line(row);
    const record::ReadRow read = record::read_row(std::string_view(line).substr(0, line.size() - 2));
    const auto* again = std::get_if<record::EndRow>(&read);
    if (!again) fail("a row of the run the page starts does not read back", line);
    if (again->pupil != row.pupil) fail("a pupil's name taken reads back as another", name);
    if (again->started != row.started || again->run != row.run)
        fail("a start taken reads back as another, or its run's name does", start);
}

void check_resume(std::string_view text) {
    const auto point = lesson::resume_point(text);
    if (!point) return;
    if (point->correct < 0 || point->correct > point->tried || point->tried > 10)
        fail("a place to go on from with a tally no run reaches", text);
    const std::string written = lesson::resume_text(point->screen->facts.routine, point->correct, point->tried);
    const auto again = lesson::resume_point(written);
    if (!again || again->screen != point->screen || again->correct != point->correct || again->tried != point->tried)
        fail("a place to go on from, written as '" + written + "', reads again as another", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view name = next_part(text);
    const std::string_view start = next_part(text);
    check_run_row(name, start);
    check_resume(next_part(text));
    return 0;
}
