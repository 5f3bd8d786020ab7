#include "record/record_runs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <ostream>
#include <streambuf>
#include <tuple>
#include <unordered_map>

#include "record/row_batches.h"
#include "toolkit/exit_status.h"
#include "toolkit/marks.h"
#include "toolkit/printable_text.h"
#include "toolkit/program_name.h"

namespace record {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// A row is far shorter (answers of a few characters, a name of 64): a longer line is damage.
constexpr std::size_t longest_line = 64 * 1024;

// The end of the line that starts at `from` in [from, end): its first CR or LF, or `end`.
// memchr finds each far quicker than a loop over the bytes; most lines end in CR LF, so the
// CR comes first and the search for LF stops at it.
const char* line_end(const char* from, const char* end) {
    const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    const char* lf_limit = cr ? static_cast<const char*>(cr) : end;
    const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(lf_limit - from));
    return lf ? static_cast<const char*>(lf) : lf_limit;
}

// Calls `line` with each line of a file without its ending (CR LF, LF or CR alone), and its
// number from 1; `fill(into, room)` gives the file's next bytes, 0 at its end. The file is read
// in large pieces: a line at a time through a stream took most of a summary's time. A line
// longer than a row can be is given to `too_long` by its number instead, and never kept
// whole: a file of one endless line (a link to /dev/zero) takes no more memory than any other.
template <typename Fill, typename Line, typename TooLong>
void for_each_line(Fill&& fill, Line&& line, TooLong&& too_long) {
    std::vector<char> piece(RecordRuns::piece_size);
    std::string carried;  // a line begun in the piece before
    long number = 0;
    bool after_cr = false;   // an LF right after a CR ends no second line
    bool overlong = false;   // the line begun before is too long already: it is skipped
    for (std::size_t got; (got = fill(piece.data(), piece.size())) > 0;) {
        const char* at = piece.data();
        const char* const end = at + got;
        if (after_cr && at < end && *at == '\n') ++at;
        after_cr = false;
        while (at < end) {
            const char* const stop = line_end(at, end);
            if (carried.size() + static_cast<std::size_t>(stop - at) > longest_line) {
                overlong = true;
                carried.clear();
            }
            if (stop == end) {
                if (!overlong) carried.append(at, end);
                break;
            }
            if (overlong) {
                too_long(++number);
            } else if (carried.empty()) {
                line(std::string_view(at, static_cast<std::size_t>(stop - at)), ++number);
            } else {
                carried.append(at, stop);
                line(std::string_view(carried), ++number);
                carried.clear();
            }
            overlong = false;
            at = stop + 1;
            if (*stop == '\r') {
                if (at == end) after_cr = true;
                else if (*at == '\n') ++at;
            }
        }
    }
    if (overlong) too_long(++number);
    else if (!carried.empty()) line(std::string_view(carried), ++number);
}

struct RecordFileOpened {
    int fd = -1;  // open for reading, or -1
    std::string why;
    bool no_plain_file = false;  // what is there is something else than a file of rows
};

// What a file that is no plain file is, in a note that says it was not read.
std::string no_plain_file(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a folder"
                       : S_ISLNK(mode)                  ? "a symbolic link"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "something else";
    return std::string("it is ") + kind + ", not a plain file";
}

RecordFileOpened failed_with(int error) { return {-1, std::strerror(error), false}; }

// Opens a record file to read. A look first, so that what is no plain file is never opened
// (opening a device may do something); a file found in a folder is looked at, not what a link
// there leads to, which may be another's file or a device. Then opened without waiting
// (O_NONBLOCK: a named pipe nobody writes to) and without following a link (O_NOFOLLOW, in a
// folder), in case something else has taken the name since, and looked at again.
RecordFileOpened open_record_file(const RecordFile& file) {
    struct stat status {};
    const int looked = file.in_folder ? ::lstat(file.path.c_str(), &status)
                                      : ::stat(file.path.c_str(), &status);
    if (looked != 0) return failed_with(errno);
    if (!S_ISREG(status.st_mode)) return {-1, no_plain_file(status.st_mode), true};
    const int fd = ::open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                                 (file.in_folder ? O_NOFOLLOW : 0));
    if (fd < 0 && errno == ELOOP && file.in_folder) return {-1, no_plain_file(S_IFLNK), true};
    if (fd < 0) return failed_with(errno);
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const int error = errno;
    if (plain) return {fd, {}, false};
    ::close(fd);
    if (S_ISREG(status.st_mode)) return failed_with(error);
    return {-1, no_plain_file(status.st_mode), true};
}

void count_slip(std::vector<SlipCount>& counts, const std::string& name, int times) {
    const auto found = std::find_if(counts.begin(), counts.end(),
                                    [&name](const SlipCount& count) { return count.name == name; });
    if (found == counts.end()) counts.push_back({name, times});
    else found->times += times;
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
        if (!run.showed_a_screen()) continue;
        const auto [found, added] = index.try_emplace(run.pupil, pupils.size());
        if (added) pupils.push_back({run.pupil, {}, {}, {}});
        PupilRuns& pupil = pupils[found->second];
        (run.check_up ? pupil.check_ups : run.practice ? pupil.practice : pupil.lessons).push_back(&run);
    }
    return pupils;
}

std::vector<SlipCount> slips_seen(const PupilRuns& pupil) {
    std::vector<SlipCount> seen;
    for (const auto* runs : {&pupil.lessons, &pupil.practice, &pupil.check_ups})
        for (const RecordedRun* run : *runs)
            for (const SlipCount& slip : run->slips) count_slip(seen, slip.name, slip.times);
    return seen;
}

std::vector<SlipCount> diagnosed_slips(const PupilRuns& pupil) {
    std::vector<SlipCount> diagnosed;
    for (const RecordedRun* run : pupil.practice)
        if (run->end)
            for (const std::string& name : run->end->diagnosed) count_slip(diagnosed, name, 0);
    for (const SlipCount& slip : slips_seen(pupil))
        for (SlipCount& count : diagnosed)
            if (count.name == slip.name) count.times = slip.times;
    return diagnosed;
}

long starts_without_a_screen(const RecordRuns& runs) {
    return std::count_if(runs.runs().begin(), runs.runs().end(),
                         [](const RecordedRun& run) { return !run.showed_a_screen(); });
}

long shown_runs(const RecordRuns& runs) {
    return static_cast<long>(runs.runs().size()) - starts_without_a_screen(runs);
}

std::string starts_without_a_screen_note(const RecordRuns& runs) {
    const long starts = starts_without_a_screen(runs);
    if (starts == 0) return {};
    return std::to_string(starts) + (starts == 1 ? " start found" : " starts found") +
           " no display to show the lesson on and " + (starts == 1 ? "is" : "are") + " not counted.";
}

// The end row's total replaces the count from the question rows, so a run with some of those rows
// lost still shows its full score.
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
    const std::string seed = run.end->seed ? " (seed " + std::to_string(*run.end->seed) + ")" : "";
    // Where it ended, for the runs that did not finish: made only for them, since most did.
    const auto at = [&run] { return " at " + screen_label(run.end->screen); };
    switch (run.end->how) {
    case HowEnded::finished: return "finished" + seed;
    case HowEnded::escape: return "left by ESC" + at() + seed;
    case HowEnded::window_closed: return "window closed" + at() + seed;
    case HowEnded::signal: return "stopped by a signal" + at() + seed;
    case HowEnded::input_ended: return "keys ran out" + at() + seed;
    case HowEnded::page_closed: return "page closed" + at() + seed;
    case HowEnded::error: return "stopped by an error" + at() + seed;
    case HowEnded::no_display: return "no display to show it on";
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
            run.date = row.started.substr(0, 10);
            run.time = row.started.substr(11, 5);
            run.pupil = row.pupil;
        }
    }
    if (!last_) last_.emplace();
    last_->first.assign(found->first);  // into the room of the last one
    last_->second = found->second;
    return runs_[found->second];
}

template <typename Fill>
void RecordRuns::read_lines(Fill&& fill, const std::string& name, const Note& note) {
    RowBatches batches([&](long number, const ReadRow* row) {
        if (row) take_row(*row, number, name, note);
        else skip_line(number, name, note, "longer than " + std::to_string(longest_line) + " bytes");
    });
    for_each_line(
        fill,
        [&](std::string_view line, long number) {
            if (number == 1 && line.starts_with(byte_order_mark)) line.remove_prefix(byte_order_mark.size());
            if (!line.empty()) batches.add(line, number);
        },
        [&](long number) { batches.add_too_long(number); });
    batches.finish();
}

void RecordRuns::read(std::istream& file, const std::string& name, const Note& note) {
    read_lines(
        [&file](char* into, std::size_t room) {
            file.read(into, static_cast<std::streamsize>(room));
            return static_cast<std::size_t>(file.gcount());
        },
        name, note);
}

int RecordRuns::read(int fd, const std::string& name, const Note& note) {
    int error = 0;
    read_lines(
        [fd, &error](char* into, std::size_t room) {
            ssize_t got;
            // A signal before anything was read is no end of the file.
            do got = ::read(fd, into, room);
            while (got < 0 && errno == EINTR);
            if (got < 0) error = errno;
            return got < 0 ? std::size_t{0} : static_cast<std::size_t>(got);
        },
        name, note);
    return error;
}

void RecordRuns::skip_line(long line_number, const std::string& name, const Note& note,
                           std::string_view why) {
    note(name + ": line " + std::to_string(line_number) + " skipped: " + std::string(why));
    ++damaged_rows_;
}

void RecordRuns::take_row(const ReadRow& row, long line_number, const std::string& name,
                          const Note& note) {
    if (const auto* damaged = std::get_if<DamagedRow>(&row)) {
        skip_line(line_number, name, note, damaged->why);
    } else if (const auto* question = std::get_if<QuestionRow>(&row)) {
        RecordedRun& run = run_of(*question);
        const auto number = static_cast<std::size_t>(question->question);
        if (run.questions_seen.size() <= number) run.questions_seen.resize(number + 1);
        if (run.questions_seen[number]) return;
        run.questions_seen[number] = true;
        run.practice = run.practice || question->kind == RowKind::practice;
        run.check_up = run.check_up || question->kind == RowKind::check_up;
        run.last_question = std::max(run.last_question, question->question);
        if (question->counted_correct) {
            ++run.tried;
            if (*question->counted_correct) ++run.correct;
        }
        for (const Slip& slip : question->slips) count_slip(run.slips, slip.name, 1);
        if (question_seen_) question_seen_(*question);
    } else if (const auto* end = std::get_if<EndRow>(&row)) {
        RecordedRun& run = run_of(*end);
        if (run.end) return;
        run.end = RunEnd{end->how,  end->screen, end->tried, end->correct,
                         end->seed, end->skills, end->diagnosed};
        run.practice = run.practice || end->seed.has_value();
        run.check_up = run.check_up || !end->skills.empty() || end->screen.find("check_up") != std::string::npos;
    }
}

std::vector<RecordFile> record_files(const std::vector<std::string>& paths) {
    std::vector<RecordFile> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            files.push_back({path, false});
            continue;
        }
        std::vector<std::string> in_folder;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            if (entry.path().extension() == ".csv" && !entry.is_directory(error))
                in_folder.push_back(entry.path().string());
        std::sort(in_folder.begin(), in_folder.end());
        for (std::string& file : in_folder) files.push_back({std::move(file), true});
    }
    return files;
}

namespace {

// Standard output's C stream as a C++ stream's buffer: every write goes straight to it.
class StandardOutput : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(c, stdout) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(size), stdout));
    }
};

}  // namespace

int show_read_records(const std::function<void(std::ostream&)>& write, bool all_read) {
    StandardOutput buffer;
    std::ostream shown(&buffer);
    write(shown);
    // What was written must not pass for shown when a full disk or a closed pipe lost it.
    if (shown.bad() || std::fflush(stdout) != 0) return toolkit::report_unwritten_output();
    return all_read ? toolkit::success_status : toolkit::unreadable_record_status;
}

bool read_record_files(const std::vector<std::string>& paths, RecordRuns& runs) {
    bool all_read = true;
    for (const RecordFile& file : record_files(paths)) {
        const std::string name = toolkit::printable(file.path);
        const RecordFileOpened opened = open_record_file(file);
        if (opened.fd >= 0) {
            const int error = runs.read(opened.fd, name, toolkit::report_problem);
            ::close(opened.fd);
            if (error == 0) continue;
            toolkit::report_problem("cannot read the results file " + name + " (" +
                                    std::strerror(error) + ")");
        } else if (file.in_folder && opened.no_plain_file) {
            toolkit::report_problem(name + " skipped: " + opened.why);
            continue;
        } else {
            toolkit::report_problem("cannot read the results file " + name + " (" + opened.why + ")");
        }
        all_read = false;
    }
    return all_read;
}

}  // namespace record
