#pragma once
// The rows of the results record: one per question asked and one when the run ends, under one
// header. Every row starts with the number of the format that wrote it, so that rows of every
// version can share a file; a later version only adds columns at the end, and a reader takes
// the columns it knows from rows of any version.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lesson {

constexpr int results_format = 1;
constexpr int most_stages = 4;

struct Stage {
    std::string answer;       // as typed
    std::optional<bool> right;  // nothing when the row does not say
};

struct QuestionRow {
    std::string started;  // the run's start, ISO 8601
    std::string pupil;    // empty when unnamed
    int question = 0;     // 1 .. 10
    std::array<std::optional<Stage>, most_stages> stages;  // those asked, from the first
    std::optional<bool> counted_correct;                     // nothing when left before the mark
};

enum class HowEnded { finished, escape, window_closed, signal, input_ended, no_display, error };

struct EndRow {
    std::string started;
    std::string pupil;
    HowEnded how = HowEnded::finished;
    std::string screen;  // the screen routine running at the end, e.g. "ask_question_4"
    int tried = 0;
    int correct = 0;
    long long seconds = 0;
};

struct HeaderRow {};
struct DamagedRow {
    std::string why;
};

// Why `name` cannot be a pupil's name, or empty: it must be UTF-8, 1 to 64 characters, with
// no control characters.
std::string pupil_name_problem(std::string_view name);

// Each with its CR LF.
std::string header_line();
std::string row_line(const QuestionRow&);
std::string row_line(const EndRow&);

using ReadRow = std::variant<HeaderRow, QuestionRow, EndRow, DamagedRow>;
// One line of the file, its line ending already taken off.
ReadRow read_row(std::string_view line);

// The score as the score screen shows it: truncated, and none when nothing was tried.
std::optional<int> percent_score(int correct, int tried);

}  // namespace lesson
