#include "record/results_summary.h"

#include <ostream>
#include <string_view>

#include "record/check_up_views.h"
#include "record/table_columns.h"

namespace record {

namespace {

// One line of a table into `line`, which keeps its room from line to line: a large record's
// summary has a line for every run.
void table_line(std::string& line, std::string_view date, std::string_view time, std::string_view score,
                std::string_view percent, std::string_view ended) {
    start_run_line(line, date, time, score);
    line += "  ";
    add_padded(line, percent, 7, true);
    line += "  ";
    line += ended;
    line += '\n';
}

void write_runs(const std::vector<const RecordedRun*>& runs, const std::string& title,
                std::ostream& table) {
    std::string line;
    table_line(line, "date", "time", "correct", "percent", "how it ended");
    table << title << "\n" << line;
    for (const RecordedRun* run : runs) {
        table_line(line, run->date, run->time, score_text(*run), percent_text(*run),
                   how_it_ended(*run));
        table << line;
    }
}

// Under the pupil's tables, each slip their practice sets diagnosed with how often it was seen.
void write_diagnosed_slips(const PupilRuns& pupil, const std::string& name, std::ostream& table) {
    const std::vector<SlipCount> slips = diagnosed_slips(pupil);
    if (slips.empty()) return;
    table << "\n" << name << ": slips diagnosed\n";
    for (const SlipCount& slip : slips) {
        std::string column = slip.name;  // a name from the file may be of any length
        if (column.size() < 20) column.resize(20, ' ');
        table << "  " << column << "  seen " << slip.times << (slip.times == 1 ? " time\n" : " times\n");
    }
}

}  // namespace

void write_results_summary(const RecordRuns& runs, std::ostream& table) {
    const std::vector<PupilRuns> pupils = runs_by_pupil(runs);
    if (pupils.empty()) table << "No runs recorded yet.\n";
    bool first = true;
    for (const PupilRuns& pupil : pupils) {
        if (!first) table << "\n";
        first = false;
        const std::string name = pupil.pupil.empty() ? "(unnamed)" : pupil.pupil;
        if (!pupil.lessons.empty()) write_runs(pupil.lessons, name, table);
        if (!pupil.lessons.empty() && !pupil.practice.empty()) table << "\n";
        if (!pupil.practice.empty()) write_runs(pupil.practice, name + ": practice", table);
        if (!pupil.check_ups.empty() && !(pupil.lessons.empty() && pupil.practice.empty())) table << "\n";
        write_check_up_summary(pupil.check_ups, name + ": check-ups", table);
        write_diagnosed_slips(pupil, name, table);
    }
    if (const std::string note = starts_without_a_screen_note(runs); !note.empty())
        table << "\n" << note << "\n";
}

void write_results_summary(std::istream& file, const std::string& name, std::ostream& table,
                           const RecordRuns::Note& note) {
    RecordRuns runs;
    runs.read(file, name, note);
    write_results_summary(runs, table);
}

int print_results_summary(const std::vector<std::string>& paths) {
    RecordRuns runs;
    const bool all_read = read_record_files(paths, runs);
    return show_read_records(
        [&](std::ostream& table) {
            // Where nothing could be read, "No runs recorded yet" would mislead.
            if (all_read || !runs.runs().empty()) write_results_summary(runs, table);
        },
        all_read);
}

}  // namespace record
