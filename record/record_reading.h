#pragma once
// The programs' ways to read the record instead of running the lesson: the summary on
// standard output, or the class report as an HTML file.
#include <string>
#include <vector>


namespace record {

struct RecordReading {
    enum class Kind { none, summary, report };
    Kind kind = Kind::none;
    std::vector<std::string> paths;  // the record's files and folders
    std::string output;              // the report's file; "-" for standard output
};

// Makes the summary or the report, its messages named by toolkit::program_name(); the
// program's exit status.
int run_record_reading(const RecordReading& reading);

}  // namespace record
