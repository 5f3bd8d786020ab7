#pragma once
// The runs of one record file or several, gathered in one pass over each: every line is read
// once, what is kept is a few numbers per run, and a run's rows seen in two files (a desktop's
// file and a download from a browser, say) count once, told apart by run_key().
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/robin_map.h>

#include "record/results_rows.h"

namespace record {

// What a run's end row says, without what every row of the run repeats.
struct RunEnd {
    HowEnded how = HowEnded::finished;
    std::string screen;
    int tried = 0;
    int correct = 0;
    std::optional<std::uint32_t> seed;
    std::vector<double> skills;  // a finished check-up's
    std::vector<std::string> diagnosed;  // the slips a practice set diagnosed and did not clear
};

// A slip's name and how many times it was seen (each stage's first try once).
struct SlipCount {
    std::string name;
    int times = 0;
};

struct RecordedRun {
    // When it started, as the teacher reads it: "2026-12-22" and "09:00" (short enough to be
    // kept in the run itself, where its whole start would need room of its own).
    std::string date;
    std::string time;
    std::string pupil;
    // A practice set: its question rows are `practice` rows, or its end row has a seed.
    bool practice = false;
    // A check-up: its question rows are `check-up` rows, its end row has skills, or it ended
    // on one of the check-up's screens.
    bool check_up = false;
    int tried = 0;  // from its question rows, until its end row says
    int correct = 0;
    std::optional<RunEnd> end;
    int last_question = 0;
    std::vector<bool> questions_seen;  // by question number
    std::vector<SlipCount> slips;      // named in its question rows, in the order first seen

    // The score its end row says, or the one its question rows tell so far.
    int score_tried() const;
    int score_correct() const;
    // Whether the lesson showed a screen: a start with no display to show it on ran nothing,
    // and is no run of the pupil's to count (its row stays in the file, for the technician).
    bool showed_a_screen() const { return !(end && end->how == HowEnded::no_display); }
};

class RecordRuns {
public:
    // Told of each question row the first time its run and question are seen.
    using QuestionSeen = std::function<void(const QuestionRow&)>;
    explicit RecordRuns(QuestionSeen question_seen = {}) : question_seen_(std::move(question_seen)) {}

    // The file is read this many bytes at a time; a line may be cut between two reads.
    static constexpr std::size_t piece_size = 1 << 16;
    // Told of a damaged row, in a line without its ending: "NAME: line N skipped: WHY".
    using Note = std::function<void(const std::string&)>;

    // Reads the rows of one file. A damaged row is skipped with a note; a byte-order mark at
    // the start, and lines ended by CR LF, LF or CR alone, are read as a spreadsheet writes
    // them. A line longer than any row (64 KiB) is skipped as damaged, without being kept
    // whole.
    void read(std::istream& file, const std::string& name, const Note& note);
    // The same from an open file, read to its end; the error number of a read that failed
    // part way, or 0.
    int read(int fd, const std::string& name, const Note& note);

    // In the order each run was first seen.
    const std::deque<RecordedRun>& runs() const { return runs_; }
    long damaged_rows() const { return damaged_rows_; }

private:
    template <typename Row>
    RecordedRun& run_of(const Row& row);
    template <typename Fill>
    void read_lines(Fill&& fill, const std::string& name, const Note& note);
    void skip_line(long line_number, const std::string& name, const Note& note,
                   std::string_view why);
    void take_row(const ReadRow& row, long line_number, const std::string& name,
                  const Note& note);

    QuestionSeen question_seen_;
    // A deque: it grows without copying what it holds, so a large record never needs room for
    // its runs twice over.
    std::deque<RecordedRun> runs_;
    // Looked up by a row's `run` as it stands, without making a key of it. Open addressing,
    // its entries side by side: a large record has a new run every few rows, and a table of
    // linked nodes took a cache miss or more at each of them.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using RunIndex = tsl::robin_map<std::string, std::size_t, KeyHash, std::equal_to<>,
                                    std::allocator<std::pair<std::string, std::size_t>>,
                                    /*StoreHash=*/true>;
    RunIndex run_index_;
    // The last row's run: its key and its place in runs_ (the table moves its entries).
    std::optional<std::pair<std::string, std::size_t>> last_;
    long damaged_rows_ = 0;
};

struct PupilRuns {
    std::string pupil;  // empty for runs of no name
    std::vector<const RecordedRun*> lessons;
    std::vector<const RecordedRun*> practice;
    std::vector<const RecordedRun*> check_ups;
};
// The pupils in the order first seen, each with their runs in the order first seen: only the
// runs that showed a screen.
std::vector<PupilRuns> runs_by_pupil(const RecordRuns& runs);
// The runs that showed a screen, and the starts that showed none.
long shown_runs(const RecordRuns& runs);
long starts_without_a_screen(const RecordRuns& runs);
// "2 starts found no display and are not counted." for such starts, or empty when none.
std::string starts_without_a_screen_note(const RecordRuns& runs);

// Every slip named in a pupil's runs of every kind, in the order first seen, with
// how often each was seen.
std::vector<SlipCount> slips_seen(const PupilRuns& pupil);
// The slips diagnosed in any of a pupil's practice sets, in the order first diagnosed, each
// with how often it was seen over all their runs.
std::vector<SlipCount> diagnosed_slips(const PupilRuns& pupil);

// The score a run ended with, or the one its question rows tell so far: "8 of 10", and its
// percentage (none when nothing was tried) as the score screen counts it.
std::string score_text(const RecordedRun& run);
std::optional<int> run_percent(const RecordedRun& run);
// The percentage as "80%", or "-".
std::string percent_text(const RecordedRun& run);
// How the run ended, as the teacher reads it: "finished", "left by ESC at question 3", ...
std::string how_it_ended(const RecordedRun& run);

struct RecordFile {
    std::string path;
    bool in_folder = false;  // found in a folder, not named by the teacher
};
// The files that `paths` name: a file as itself, a folder as the .csv files in it, by name.
// A path that is neither is kept, so that reading it says why.
std::vector<RecordFile> record_files(const std::vector<std::string>& paths);

// Reads each file of `paths` into `runs`, notes to standard error ("PROGRAM: NAME: line N
// skipped: WHY"), every file name in them
// shown with its control characters escaped. Only plain files are read, and never in a way
// that waits: a file found in a folder that is none (a named pipe, a device, a symbolic link,
// which a pupil may leave in the class folder) is skipped with a note, "PROGRAM: PATH
// skipped: it is a named pipe, not a plain file". A file that cannot be read, a named one
// that is no plain file among them, is told there too, "PROGRAM: cannot read the results
// file PATH (WHY)", and the rest are read all the same; false when one could not be.
bool read_record_files(const std::vector<std::string>& paths, RecordRuns& runs);

// Runs `write` on a stream to standard output, for what was read, and gives the program's
// status: output_failure_status when that cannot be written out, else success_status, or
// unreadable_record_status when not `all_read`. The stream writes through the C library, as
// std::cout does, made only here: std::cout would set the standard streams up in every program
// that can read records, at each of the replay tool's starts.
int show_read_records(const std::function<void(std::ostream&)>& write, bool all_read);

}  // namespace record
