#pragma once
// The record's options, shared by the lesson and the replay tool, and a run of the lesson with
// its record kept.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.h"
#include "record/results_clock.h"
#include "toolkit/backend.h"

namespace lesson {

constexpr OptionSpec pupil_option{"pupil", "NAME",
                                  "the pupil's name in the results record (up to 64 characters)"};
constexpr OptionSpec results_option{"results", "FILE", "append the results record to FILE"};
constexpr OptionSpec results_summary_option{
    "results-summary", "FILE", "print each pupil's runs from the results record and exit", true};

// $XDG_DATA_HOME/fractions-lesson/results.csv, or under ~/.local/share when that is unset;
// empty when there is no home folder either.
std::string default_results_path();

struct RecordSettings {
    std::string path;  // empty: no record is kept
    std::string pupil;
    // A practice set's seed: its questions are recorded as practice rows, the seed in the end row.
    std::optional<std::uint32_t> seed;
};

// What --pupil and --results ask for, or what is wrong with the pupil's name.
std::variant<RecordSettings, std::string> record_settings(const CommandLine& given,
                                                          const std::string& default_path);

// Runs `lesson` to its end on `backend` and returns its exit status; the record is kept as it
// goes, timed by `clock`. Making the default file's folder, and any failure to write, never
// change that status.
int run_recorded(const ProgramSpec& program, const RecordSettings& settings,
                 toolkit::Backend& backend, const RunClock& clock,
                 const std::function<void()>& lesson);

}  // namespace lesson
