#pragma once
// The teacher's view of the results record: per pupil, each run's date, score and how it
// ended, as a plain table; practice sets in a table of their own after the lessons, then the
// slips their practice sets diagnosed, with how often each was seen.
#include <iosfwd>
#include <string>
#include <vector>

#include "record/record_runs.h"

namespace record {

void write_results_summary(const RecordRuns& runs, std::ostream& table);

// Reads the record from `file`; a damaged row is skipped with a note, naming its line. `name`
// names the file in the notes.
void write_results_summary(std::istream& file, const std::string& name, std::ostream& table,
                           const RecordRuns::Note& note);

// The summary of the files and folders at `paths` on standard output; success_status,
// unreadable_record_status when one of them cannot be read (the others are summarised all the
// same), or output_failure_status when standard output cannot be written.
int print_results_summary(const std::vector<std::string>& paths);

}  // namespace record
