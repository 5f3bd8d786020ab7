#include "record/results_summary.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "cli/command_line.h"
#include "record/results_rows.h"
#include "toolkit/marks.h"

namespace lesson {

namespace {

struct Run {
    std::string key;  // run_key's
    std::string started;
    std::string pupil;
    int tried = 0;  // from its question rows, until its end row says
    int correct = 0;
    std::optional<EndRow> end;
    int last_question = 0;
};

// "ask_question_4" as "question 4", "show_title" as "the title".
std::string screen_label(const std::string& routine) {
    std::string label = routine;
    for (const char* prefix : {"show_", "ask_"})
        if (label.starts_with(prefix)) label.erase(0, std::strlen(prefix));
    for (char& c : label)
        if (c == '_') c = ' ';
    if (label.empty()) return "the start";
    return label.find_first_of("0123456789") == std::string::npos ? "the " + label : label;
}

std::string how_it_ended(const Run& run) {
    if (!run.end) {
        if (run.last_question == 0) return "no end recorded";
        return "no end recorded, last at question " + std::to_string(run.last_question);
    }
    const std::string at = " at " + screen_label(run.end->screen);
    switch (run.end->how) {
    case HowEnded::finished: return "finished";
    case HowEnded::escape: return "left by ESC" + at;
    case HowEnded::window_closed: return "window closed" + at;
    case HowEnded::signal: return "stopped by a signal" + at;
    case HowEnded::input_ended: return "keys ran out" + at;
    case HowEnded::no_display: return "no display to show it on";
    case HowEnded::page_closed: return "page closed" + at;
    case HowEnded::error: return "stopped by an error" + at;
    }
    return {};
}

template <typename Row>
Run& run_of(std::vector<Run>& runs, const Row& row) {
    const std::string key = run_key(row.started, row.pupil, row.run);
    for (Run& run : runs)
        if (run.key == key) return run;
    Run& run = runs.emplace_back();
    run.key = key;
    run.started = row.started;
    run.pupil = row.pupil;
    return run;
}

std::vector<Run> read_runs(std::istream& file, const std::string& name, std::ostream& notes) {
    std::vector<Run> runs;
    long line_number = 0;
    for (std::string line; std::getline(file, line);) {
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const ReadRow row = read_row(line);
        if (const auto* damaged = std::get_if<DamagedRow>(&row)) {
            notes << name << ": line " << line_number << " skipped: " << damaged->why << "\n";
        } else if (const auto* question = std::get_if<QuestionRow>(&row)) {
            Run& run = run_of(runs, *question);
            run.last_question = question->question;
            if (question->counted_correct) {
                ++run.tried;
                if (*question->counted_correct) ++run.correct;
            }
        } else if (const auto* end = std::get_if<EndRow>(&row)) {
            run_of(runs, *end).end = *end;
        }
    }
    return runs;
}

std::string table_line(const std::string& date, const std::string& time, const std::string& score,
                       const std::string& percent, const std::string& ended) {
    char text[256];
    std::snprintf(text, sizeof text, "  %-10s  %-5s  %8s  %7s  %s\n", date.c_str(), time.c_str(),
                  score.c_str(), percent.c_str(), ended.c_str());
    return text;
}

}  // namespace

void write_results_summary(std::istream& file, const std::string& name, std::ostream& table,
                           std::ostream& notes) {
    const std::vector<Run> runs = read_runs(file, name, notes);
    std::vector<std::string> pupils;
    for (const Run& run : runs)
        if (std::find(pupils.begin(), pupils.end(), run.pupil) == pupils.end())
            pupils.push_back(run.pupil);
    if (runs.empty()) table << "No runs recorded yet.\n";
    for (const std::string& pupil : pupils) {
        if (&pupil != &pupils.front()) table << "\n";
        table << (pupil.empty() ? "(unnamed)" : pupil) << "\n"
              << table_line("date", "time", "correct", "percent", "how it ended");
        for (const Run& run : runs) {
            if (run.pupil != pupil) continue;
            const int tried = run.end ? run.end->tried : run.tried;
            const int correct = run.end ? run.end->correct : run.correct;
            const auto percent = percent_score(correct, tried);
            table << table_line(run.started.substr(0, 10), run.started.substr(11, 5),
                                std::to_string(correct) + " of " + std::to_string(tried),
                                percent ? std::to_string(*percent) + "%" : "-", how_it_ended(run));
        }
    }
}

int print_results_summary(const std::string& program, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read the results file %s (%s)\n", program.c_str(),
                     path.c_str(), std::strerror(errno));
        return unreadable_record_status;
    }
    write_results_summary(file, path, std::cout, std::cerr);
    // A table lost to a full disk or a closed pipe must not pass for one that was shown.
    if (!std::cout.flush()) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", program.c_str());
        return output_failure_status;
    }
    return 0;
}

}  // namespace lesson
