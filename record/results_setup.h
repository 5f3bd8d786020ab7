#pragma once
// Where a run's record goes, and a run of the lesson with its record kept. The options that
// choose them are in cli/record_options.h.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/record_opening.h"
#include "record/results_clock.h"
#include "toolkit/backend.h"

namespace record {

// $XDG_DATA_HOME/fractions-lesson/results.csv, or under ~/.local/share when that is unset;
// empty when there is no home folder either.
std::string default_results_path();

struct RecordSettings {
    std::string path;  // empty: no record is kept
    std::string pupil;
    RecordPlace place = RecordPlace::own;
    // Where the rows go when `path` cannot take them; empty: nowhere.
    std::string fallback;
};

// What a program keeps a record by when the command line says nothing else.
struct RecordDefaults {
    std::string path;          // the pupil's own default file; empty: no record
    std::string pupil;         // the name of a run given no --pupil
    std::string class_folder;  // the machine's class folder; empty: none
};

// Runs `lesson` to its end on `backend` and returns its exit status; the record is kept as it
// goes, timed by `clock`, and its warnings name the program (toolkit::program_name()). Making
// the default file's folder, and any failure to write, never change that status.
int run_recorded(const RecordSettings& settings, toolkit::Backend& backend, const RunClock& clock,
                 const std::function<void()>& lesson);

}  // namespace record
