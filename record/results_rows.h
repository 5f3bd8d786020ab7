#pragma once
// The rows of the results record: one per question asked and one when the run ends, under one
// header. Every row starts with the number of the format that wrote it, so that rows of every
// version can share a file; a later version only adds columns at the end, and a reader takes
// the columns it knows from rows of any version.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace record {

// Format 2 added `run`, `problem` and `seed` after format 1's columns; format 3 the named
// slips and second tries of question rows, and a practice set's diagnosis, denominators and
// length and a check-up's skills in the end row.
constexpr int results_format = 3;
constexpr int most_stages = 4;

struct Stage {
    std::string answer;       // as typed
    std::optional<bool> right;  // nothing when the row does not say
};

// What a question row is a question of: the lesson, a practice set or a check-up.
enum class RowKind { question, practice, check_up };

// A wrong answer at a stage's first try, named by the wrong procedure that gives it.
struct Slip {
    int stage = 0;  // from 1
    std::string name;  // "borrowed-ten", or "unknown"
    bool operator==(const Slip&) const = default;
};

// The one more try a stage gets after a named slip.
struct SecondTry {
    int stage = 0;
    std::string answer;  // as typed
    bool right = false;
    bool operator==(const SecondTry&) const = default;
};

struct QuestionRow {
    std::string started;  // the run's start, ISO 8601
    std::string pupil;    // empty when unnamed
    std::string run;      // what tells the run from every other; format 1 rows have none
    int question = 0;     // from 1, as the screens number them
    std::string problem;  // the sum set, "6 2/5 - 2 3/5"; format 1 rows have none
    std::array<std::optional<Stage>, most_stages> stages;  // those asked, from the first
    std::optional<bool> counted_correct;                     // nothing when left before the mark
    RowKind kind = RowKind::question;  // `row` is "question", "practice" or "check-up"
    std::vector<Slip> slips;              // format 3: each stage's first-try slip
    std::vector<SecondTry> second_tries;  // format 3
};

enum class HowEnded {
    finished, escape, window_closed, signal, input_ended, no_display,
    page_closed,  // the web page was closed or left for another while the lesson ran
    error
};

struct EndRow {
    std::string started;
    std::string pupil;
    std::string run;
    HowEnded how = HowEnded::finished;
    std::string screen;  // the screen routine running at the end, e.g. "ask_question_4"
    int tried = 0;
    int correct = 0;
    long long seconds = 0;
    std::optional<std::uint32_t> seed;  // the seed of a generated set; none for the lesson
    // Format 3: the slips diagnosed and not cleared at the end; a practice set's denominators
    // (smallest, largest) and length; a finished check-up's probability of each skill.
    std::vector<std::string> diagnosed;
    std::optional<std::pair<int, int>> denominators;
    std::optional<int> questions;
    std::vector<double> skills;
};

struct HeaderRow {};
struct DamagedRow {
    std::string why;
};

// Why `name` cannot be a pupil's name, or empty: it must be UTF-8, 1 to 64 characters, not
// all spaces, with no control characters, direction marks, zero-width characters or line
// separators, so that two pupils never look alike.
std::string pupil_name_problem(std::string_view name);

// A probability as the record writes a check-up's skills: two decimals, "0.97".
std::string two_decimals(double value);

// Each with its CR LF.
std::string header_line();
std::string row_line(const QuestionRow&);
std::string row_line(const EndRow&);

using ReadRow = std::variant<HeaderRow, QuestionRow, EndRow, DamagedRow>;
// One line of the file, its line ending already taken off.
ReadRow read_row(std::string_view line);
// The same into `row`: a reader of many rows that passes the same one each time copies each
// row's texts into the room the row before left, without allocating.
void read_row(std::string_view line, ReadRow& row);

// The run a row belongs to: its `run` column, or for a format 1 row its start and pupil.
std::string run_key(const std::string& started, const std::string& pupil, const std::string& run);

}  // namespace record
