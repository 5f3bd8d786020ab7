#pragma once
// The teacher's view of the results record: per pupil, each run's date, score and how it
// ended, as a plain table.
#include <iosfwd>
#include <string>

namespace lesson {

// Reads the record from `file`; a damaged row is skipped with a note to `notes`, naming its
// line. `name` names the file in the notes.
void write_results_summary(std::istream& file, const std::string& name, std::ostream& table,
                           std::ostream& notes);

// The summary of the file at `path` on standard output; 0, unreadable_record_status when the
// file cannot be read, or output_failure_status when standard output cannot be written.
int print_results_summary(const std::string& program, const std::string& path);

}  // namespace lesson
