#pragma once
// The class report: one self-contained HTML file, read without a network or a script. Per
// pupil a small chart of the percentage over their runs and a table of them (as the summary
// has them); for the class, a grid of the lesson's questions by stage coloured by the share of
// slips, and for each stage the wrong answers typed most often; a table of the pupils by the
// slips named in their runs, and under each pupil what to teach again for each slip their
// practice sets diagnosed. Every text from the record is written as text, never as markup.
#include <array>
#include <iosfwd>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "record/record_runs.h"
#include "record/results_rows.h"

namespace record {

class ResultsReport {
public:
    ResultsReport();
    ResultsReport(const ResultsReport&) = delete;
    ResultsReport& operator=(const ResultsReport&) = delete;

    // What the report is made of: read the record's files into it.
    RecordRuns& runs() { return runs_; }
    void write(std::ostream& html) const;

private:
    struct StageTally {
        int asked = 0;  // judged right or wrong
        int slips = 0;
        std::unordered_map<std::string, int> wrong_answers;  // as typed, with how often
    };
    struct QuestionTally {
        std::string problem;  // the sum, from the first row that names it
        std::array<StageTally, most_stages> stages;
    };

    // Counts one question of a lesson (practice sets ask other sums under the same numbers).
    void count_question(const QuestionRow& row);
    void write_class_grid(std::ostream& html) const;
    void write_wrong_answers(std::ostream& html) const;

    std::map<int, QuestionTally> questions_;
    RecordRuns runs_;
};

// The report of the files and folders at `paths`, written to `output` ("-": standard output)
// through a file beside it that takes its place once whole, so that a failure never leaves
// half a report. success_status, unreadable_record_status when a record cannot be read (the
// report is made of the others all the same), or output_failure_status when the report cannot
// be written.
int write_results_report(const std::vector<std::string>& paths, const std::string& output);

}  // namespace record
