#pragma once
// The options by which both programs keep and read the teacher's record: their table entries,
// and what a command line asks of the record with them.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "record/record_reading.h"
#include "record/results_setup.h"

namespace cli {

constexpr OptionSpec pupil_option{"pupil", "NAME",
                                  "the pupil's name in the results record (up to 64 characters)"};
constexpr OptionSpec results_option{"results", "FILE", "append the results record to FILE"};
constexpr OptionSpec results_summary_option{
    "results-summary", "FILE", "print each pupil's runs from the record files or folders and exit",
    true, true};
constexpr OptionSpec results_report_option{
    "results-report", "FILE", "write the class report (HTML) of the record files or folders and exit",
    true, true};
constexpr OptionSpec report_output_option{"output", "FILE",
                                          "the report's file (default report.html; - for standard output)"};

// What --pupil and --results ask for, or what is wrong with the pupil's name. Without
// --results the record goes to the pupil's file in the class folder when there is one, else to
// the default file; a file that cannot take it falls back to the default file.
std::variant<record::RecordSettings, std::string> record_settings(const CommandLine& given,
                                                          const record::RecordDefaults& defaults);

// The records an option that reads them names: its files and folders, else the class folder
// when there is one, else the default file.
std::vector<std::string> record_paths(const CommandLine& given, std::string_view option,
                                      const record::RecordDefaults& defaults);

// What --results-summary, --results-report and --output ask for, or what is wrong with them.
std::variant<record::RecordReading, std::string> record_reading(const CommandLine& given,
                                                        const record::RecordDefaults& defaults);

}  // namespace cli
