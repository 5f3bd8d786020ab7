#pragma once
// What the teacher reads of the check-ups: in the summary, each pupil's check-ups with each
// skill as "has it", "not yet" or "unclear", the first beside the last; in the class report,
// the same as a small table coloured by probability, and for the class the share having each
// skill at the first and at the last check-up beside the share among the study's pupils.
#include <iosfwd>
#include <string>
#include <vector>

#include "record/record_runs.h"

namespace record {

// The check-ups of one pupil under `title`, and their skills: nothing when there are none.
void write_check_up_summary(const std::vector<const RecordedRun*>& check_ups,
                            const std::string& title, std::ostream& table);

// A pupil's section of the report: their check-ups and the skills of the first and the last.
void write_pupil_check_ups(const std::vector<const RecordedRun*>& check_ups, std::ostream& html);
// The class's section of the report.
void write_class_check_ups(const std::vector<PupilRuns>& pupils, std::ostream& html);

}  // namespace record
