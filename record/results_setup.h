#pragma once
// The record's options, shared by the lesson and the replay tool, and a run of the lesson with
// its record kept.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "record/record_opening.h"
#include "record/results_clock.h"
#include "toolkit/backend.h"

namespace lesson {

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

// $XDG_DATA_HOME/fractions-lesson/results.csv, or under ~/.local/share when that is unset;
// empty when there is no home folder either.
std::string default_results_path();

struct RecordSettings {
    std::string path;  // empty: no record is kept
    std::string pupil;
    RecordPlace place = RecordPlace::own;
    // Where the rows go when `path` cannot take them; empty: nowhere.
    std::string fallback;
    // A practice set's seed: its questions are recorded as practice rows, the seed in the end row.
    std::optional<std::uint32_t> seed = std::nullopt;
};

// What a program keeps a record by when the command line says nothing else.
struct RecordDefaults {
    std::string path;          // the pupil's own default file; empty: no record
    std::string pupil;         // the name of a run given no --pupil
    std::string class_folder;  // the machine's class folder; empty: none
};

// What --pupil and --results ask for, or what is wrong with the pupil's name. Without
// --results the record goes to the pupil's file in the class folder when there is one, else to
// the default file; a file that cannot take it falls back to the default file.
std::variant<RecordSettings, std::string> record_settings(const CommandLine& given,
                                                          const RecordDefaults& defaults);

// The records an option that reads them names: its files and folders, else the class folder
// when there is one, else the default file.
std::vector<std::string> record_paths(const CommandLine& given, std::string_view option,
                                      const RecordDefaults& defaults);

// Runs `lesson` to its end on `backend` and returns its exit status; the record is kept as it
// goes, timed by `clock`. Making the default file's folder, and any failure to write, never
// change that status.
int run_recorded(const ProgramSpec& program, const RecordSettings& settings,
                 toolkit::Backend& backend, const RunClock& clock,
                 const std::function<void()>& lesson);

}  // namespace lesson
