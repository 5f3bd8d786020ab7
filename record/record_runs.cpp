#include "record/record_runs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <tuple>

#include "toolkit/exit_status.h"
#include "toolkit/marks.h"

namespace lesson {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The end of the line that starts at `from` in [from, end): its first CR or LF, or `end`.
// memchr finds each far quicker than a loop over the bytes; most lines end in CR LF, so the
// CR comes first and the search for LF stops at it.
const char* line_end(const char* from, const char* end) {
    const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    const char* lf_limit = cr ? static_cast<const char*>(cr) : end;
    const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(lf_limit - from));
    return lf ? static_cast<const char*>(lf) : lf_limit;
}

// Calls `line` with each line of `file` without its ending (CR LF, LF or CR alone), and its
// number from 1. The file is read in large pieces: a line at a time through the stream took
// most of a summary's time.
template <typename Line>
void for_each_line(std::istream& file, Line&& line) {
    std::vector<char> piece(1 << 16);
    std::string carried;  // a line begun in the piece before
    long number = 0;
    bool after_cr = false;  // an LF right after a CR ends no second line
    while (file) {
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const char* at = piece.data();
        const char* const end = at + file.gcount();
        if (after_cr && at < end && *at == '\n') ++at;
        after_cr = false;
        while (at < end) {
            const char* const stop = line_end(at, end);
            if (stop == end) {
                carried.append(at, end);
                break;
            }
            if (carried.empty()) {
                line(std::string_view(at, static_cast<std::size_t>(stop - at)), ++number);
            } else {
                carried.append(at, stop);
                line(std::string_view(carried), ++number);
                carried.clear();
            }
            at = stop + 1;
            if (*stop == '\r') {
                if (at == end) after_cr = true;
                else if (*at == '\n') ++at;
            }
        }
    }
    if (!carried.empty()) line(std::string_view(carried), ++number);
}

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

}  // namespace

std::vector<PupilRuns> runs_by_pupil(const RecordRuns& runs) {
    std::vector<PupilRuns> pupils;
    std::unordered_map<std::string, std::size_t> index;
    for (const RecordedRun& run : runs.runs()) {
        const auto [found, added] = index.try_emplace(run.pupil, pupils.size());
        if (added) pupils.push_back({run.pupil, {}, {}});
        PupilRuns& pupil = pupils[found->second];
        (run.practice ? pupil.practice : pupil.lessons).push_back(&run);
    }
    return pupils;
}

int RecordedRun::score_tried() const { return end ? end->tried : tried; }
int RecordedRun::score_correct() const { return end ? end->correct : correct; }

std::string score_text(const RecordedRun& run) {
    return std::to_string(run.score_correct()) + " of " + std::to_string(run.score_tried());
}

std::optional<int> run_percent(const RecordedRun& run) {
    return percent_score(run.score_correct(), run.score_tried());
}

std::string percent_text(const RecordedRun& run) {
    const auto percent = run_percent(run);
    return percent ? std::to_string(*percent) + "%" : "-";
}

std::string how_it_ended(const RecordedRun& run) {
    if (!run.end) {
        if (run.last_question == 0) return "no end recorded";
        return "no end recorded, last at question " + std::to_string(run.last_question);
    }
    if (run.end->how == HowEnded::no_display) return "no display to show it on";
    const std::string at = " at " + screen_label(run.end->screen);
    const std::string seed = run.end->seed ? " (seed " + std::to_string(*run.end->seed) + ")" : "";
    switch (run.end->how) {
    case HowEnded::finished: return "finished" + seed;
    case HowEnded::escape: return "left by ESC" + at + seed;
    case HowEnded::window_closed: return "window closed" + at + seed;
    case HowEnded::signal: return "stopped by a signal" + at + seed;
    case HowEnded::input_ended: return "keys ran out" + at + seed;
    case HowEnded::page_closed: return "page closed" + at + seed;
    case HowEnded::error: return "stopped by an error" + at + seed;
    case HowEnded::no_display: break;
    }
    return {};
}

template <typename Row>
RecordedRun& RecordRuns::run_of(const Row& row) {
    // A run's rows follow one another: most rows are of the run of the row before, known by
    // comparing its name, without hashing it.
    if (last_ && !row.run.empty() && row.run == last_->first) return runs_[last_->second];
    // A format 2 row's key is its run's name (run_key), found without a copy of it.
    auto found = row.run.empty() ? run_index_.end() : run_index_.find(std::string_view(row.run));
    if (found == run_index_.end()) {
        bool added = false;
        std::tie(found, added) =
            run_index_.try_emplace(run_key(row.started, row.pupil, row.run), runs_.size());
        if (added) {
            RecordedRun& run = runs_.emplace_back();
            run.started = row.started;
            run.pupil = row.pupil;
        }
    }
    last_ = &*found;
    return runs_[found->second];
}

void RecordRuns::read(std::istream& file, const std::string& name, std::ostream& notes) {
    for_each_line(file, [&](std::string_view line, long number) {
        if (number == 1 && line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
        if (!line.empty()) add_row(line, number, name, notes);
    });
}

void RecordRuns::add_row(std::string_view line, long line_number, const std::string& name,
                         std::ostream& notes) {
    read_row(line, row_);
    const ReadRow& row = row_;
    if (const auto* damaged = std::get_if<DamagedRow>(&row)) {
        notes << name << ": line " << line_number << " skipped: " << damaged->why << "\n";
        ++damaged_rows_;
    } else if (const auto* question = std::get_if<QuestionRow>(&row)) {
        RecordedRun& run = run_of(*question);
        const auto number = static_cast<std::size_t>(question->question);
        if (run.questions_seen.size() <= number) run.questions_seen.resize(number + 1);
        if (run.questions_seen[number]) return;
        run.questions_seen[number] = true;
        run.practice = run.practice || question->practice;
        run.last_question = std::max(run.last_question, question->question);
        if (question->counted_correct) {
            ++run.tried;
            if (*question->counted_correct) ++run.correct;
        }
        if (question_seen_) question_seen_(*question);
    } else if (const auto* end = std::get_if<EndRow>(&row)) {
        RecordedRun& run = run_of(*end);
        if (run.end) return;
        run.end = RunEnd{end->how, end->screen, end->tried, end->correct, end->seed};
        run.practice = run.practice || end->seed.has_value();
    }
}

std::vector<std::string> record_files(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> in_folder;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            if (entry.path().extension() == ".csv" && !entry.is_directory(error))
                in_folder.push_back(entry.path().string());
        std::sort(in_folder.begin(), in_folder.end());
        files.insert(files.end(), in_folder.begin(), in_folder.end());
    }
    return files;
}

int reading_status(const std::string& program, bool all_read) {
    // What was written must not pass for shown when a full disk or a closed pipe lost it.
    if (!std::cout.flush()) {
        std::fprintf(stderr, "%s: cannot write to standard output\n", program.c_str());
        return toolkit::output_failure_status;
    }
    return all_read ? 0 : toolkit::unreadable_record_status;
}

bool read_record_files(const std::string& program, const std::vector<std::string>& paths,
                       RecordRuns& runs) {
    bool all_read = true;
    for (const std::string& path : record_files(paths)) {
        std::ifstream file(path, std::ios::binary);
        if (file) runs.read(file, path, std::cerr);
        // Not opened, or a read that failed part way.
        if (!file.is_open() || file.bad()) {
            std::fprintf(stderr, "%s: cannot read the results file %s (%s)\n", program.c_str(),
                         path.c_str(), std::strerror(errno));
            all_read = false;
        }
    }
    return all_read;
}

}  // namespace lesson
