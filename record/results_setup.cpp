#include "record/results_setup.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "record/class_folder.h"
#include "record/results_file.h"
#include "record/results_record.h"
#include "record/results_rows.h"
#include "toolkit/program_end.h"

namespace lesson {

namespace {

constexpr std::string_view record_folder = "fractions-lesson";

std::filesystem::path home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

// The folder of the default file, made as the data folders' convention has it: only its owner
// may read the pupils' results.
void make_record_folder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    ::mkdir(folder.c_str(), 0700);
}

// Whether the file at `path` would be in `folder`, however either is written.
bool in_folder(const std::string& path, const std::string& folder) {
    if (path.empty()) return false;
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::path(path).parent_path(), ignored) ==
           std::filesystem::weakly_canonical(folder, ignored);
}

}  // namespace

std::string default_results_path() {
    std::filesystem::path data_home;
    // A relative XDG_DATA_HOME is to be ignored, as if it were unset.
    if (const char* given = std::getenv("XDG_DATA_HOME"); given && given[0] == '/')
        data_home = given;
    else if (const auto home = home_folder(); !home.empty())
        data_home = home / ".local" / "share";
    else
        return {};
    return (data_home / record_folder / "results.csv").string();
}

std::variant<RecordSettings, std::string> record_settings(const CommandLine& given,
                                                          const RecordDefaults& defaults) {
    RecordSettings settings{given.value(results_option.name, defaults.path),
                            given.value(pupil_option.name, defaults.pupil), RecordPlace::own,
                            defaults.path, std::nullopt};
    if (given.has(pupil_option.name)) {
        const std::string problem = pupil_name_problem(settings.pupil);
        if (!problem.empty()) return problem + " (--pupil)";
    }
    if (defaults.class_folder.empty()) return settings;
    const std::string class_path = class_file(defaults.class_folder);
    // Only a program that keeps a record unasked keeps it in the class folder unasked.
    if (!given.has(results_option.name) && !defaults.path.empty() && !class_path.empty())
        settings.path = class_path;
    if (in_folder(settings.path, defaults.class_folder)) settings.place = RecordPlace::class_folder;
    return settings;
}

std::vector<std::string> record_paths(const CommandLine& given, std::string_view option,
                                      const RecordDefaults& defaults) {
    std::vector<std::string> paths = given.values(option);
    if (paths.empty()) paths.push_back(defaults.class_folder.empty() ? defaults.path : defaults.class_folder);
    return paths;
}

int run_recorded(const ProgramSpec& program, const RecordSettings& settings,
                 toolkit::Backend& backend, const RunClock& clock,
                 const std::function<void()>& lesson) {
    if (settings.path.empty()) return toolkit::run_to_end(lesson);
    const std::string default_path = default_results_path();
    if (!default_path.empty() && (settings.path == default_path || settings.fallback == default_path))
        make_record_folder(std::filesystem::path(default_path).parent_path());
    AppendOnlyFile file(settings.path, header_line(), std::string(shown_name(program)),
                        settings.place, settings.fallback);
    ResultsRecord record(file, clock, settings.pupil, settings.seed);
    // Told of the lesson while it runs, and no longer once the record is gone, however it ends.
    const std::unique_ptr<ResultsRecord, void (*)(ResultsRecord*)> listening(
        &record, [](ResultsRecord* gone) { toolkit::remove_progress_listener(gone); });
    toolkit::add_progress_listener(&record);
    const int status = toolkit::run_to_end(lesson);
    record.finish(status, backend.why_left());
    return status;
}

}  // namespace lesson
