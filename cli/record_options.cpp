/*
 * Decides where a run's results record goes and which records a summary or report reads. Both
 * answers combine the options given with the caller's RecordDefaults, where an empty path or class
 * folder means there is none. record_settings picks the file and marks whether it lies in the
 * class folder; record_reading picks the kind of reading and gets its paths from record_paths.
 */
#include "cli/record_options.h"

#include <filesystem>

#include "record/class_folder.h"
#include "record/results_rows.h"

namespace cli {

namespace {

// Whether the file at `path` would be in `folder`, however either is written.
bool in_folder(const std::string& path, const std::string& folder) {
    if (path.empty()) return false;
    std::error_code ignored;
    // Compares the file's parent only, so a file in a subfolder does not count. weakly_canonical
    // resolves links and ".." in the part that exists and accepts a missing rest, so the file need
    // not exist yet.
    return std::filesystem::weakly_canonical(std::filesystem::path(path).parent_path(), ignored) ==
           std::filesystem::weakly_canonical(folder, ignored);
}

}  // namespace

std::variant<record::RecordSettings, std::string> record_settings(const CommandLine& given,
                                                          const record::RecordDefaults& defaults) {
    record::RecordSettings settings{given.value(results_option.name, defaults.path),
                            given.value(pupil_option.name, defaults.pupil), record::RecordPlace::own,
                            defaults.path};
    // Only a name given with --pupil is checked here; the default one passes as it is.
    if (given.has(pupil_option.name)) {
        const std::string problem = record::pupil_name_problem(settings.pupil);
        if (!problem.empty()) return problem + " (--pupil)";
    }
    if (defaults.class_folder.empty()) return settings;
    const std::string class_path = record::class_file(defaults.class_folder);
    // Only a program that keeps a record unasked keeps it in the class folder unasked.
    if (!given.has(results_option.name) && !defaults.path.empty() && !class_path.empty())
        settings.path = class_path;
    // Judged from the final path, so a --results file that lies in the class folder is marked the
    // same way as the one chosen above.
    if (in_folder(settings.path, defaults.class_folder)) settings.place = record::RecordPlace::class_folder;
    return settings;
}

std::vector<std::string> record_paths(const CommandLine& given, std::string_view option,
                                      const record::RecordDefaults& defaults) {
    std::vector<std::string> paths = given.values(option);
    // Keeps the list from being empty: with no default either, it holds one empty string, which
    // record_reading looks for with front().
    if (paths.empty()) paths.push_back(defaults.class_folder.empty() ? defaults.path : defaults.class_folder);
    return paths;
}

std::variant<record::RecordReading, std::string> record_reading(const CommandLine& given,
                                                        const record::RecordDefaults& defaults) {
    record::RecordReading reading;
    const bool report = given.has(results_report_option.name);
    if (given.has(report_output_option.name) && !report)
        return std::string("option '--output' is for '--results-report'");
    // The report wins when both readings are asked for; the summary is then ignored.
    if (report) {
        reading.kind = record::RecordReading::Kind::report;
        reading.paths = record_paths(given, results_report_option.name, defaults);
        reading.output = given.value(report_output_option.name, "report.html");
    } else if (given.has(results_summary_option.name)) {
        reading.kind = record::RecordReading::Kind::summary;
        reading.paths = record_paths(given, results_summary_option.name, defaults);
    }
    if (reading.kind != record::RecordReading::Kind::none && reading.paths.front().empty())
        return "no results record to read: name its files or folders";
    return reading;
}

}  // namespace cli
