#include "record/results_setup.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "record/results_file.h"
#include "record/results_record.h"
#include "record/results_rows.h"
#include "toolkit/program_end.h"

namespace record {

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

int run_recorded(const RecordSettings& settings, toolkit::Backend& backend, const RunClock& clock,
                 const std::function<void()>& lesson) {
    if (settings.path.empty()) return toolkit::run_to_end(lesson);
    const std::string default_path = default_results_path();
    if (!default_path.empty() && (settings.path == default_path || settings.fallback == default_path))
        make_record_folder(std::filesystem::path(default_path).parent_path());
    AppendOnlyFile file(settings.path, header_line(), settings.place, settings.fallback);
    ResultsRecord record(file, clock, settings.pupil);
    // Told of the lesson while it runs, and no longer once the record is gone, however it ends.
    const std::unique_ptr<ResultsRecord, void (*)(ResultsRecord*)> listening(
        &record, [](ResultsRecord* gone) { toolkit::remove_progress_listener(gone); });
    toolkit::add_progress_listener(&record);
    const int status = toolkit::run_to_end(lesson);
    record.finish(status, backend.why_left());
    return status;
}

}  // namespace record
