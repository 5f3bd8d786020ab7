#include "record/results_rows.h"

#include <optional>
#include <utility>
#include <vector>

#include "record/results_columns.h"
#include "record/results_csv.h"
#include "toolkit/marks.h"

namespace lesson {

namespace {

constexpr std::size_t longest_pupil_name = 64;

// The next character of UTF-8 text from `at`, which it passes; nothing when the bytes there
// are no character (a stray or missing continuation byte, an overlong form, a surrogate).
std::optional<char32_t> next_character(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || lead > 0xF4) return std::nullopt;
    char32_t character = lead & (0x3F >> more);
    for (; more > 0; --more, ++at) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < shortest[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return character;
}

bool is_control(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

std::string word_for(HowEnded how) {
    for (const auto& [value, word] : how_ended_words)
        if (value == how) return std::string(word);
    return "error";
}

// What the pupil typed, made safe for a spreadsheet: one that opens the file would take a cell
// beginning with = + - @ as a formula to run, so such a text (and one that already begins with
// the guard ') gets a leading ' that shows instead. The reader takes it off again.
std::string guarded(const std::string& typed) {
    if (!typed.empty() && std::string_view("=+-@\t\r'").find(typed.front()) != std::string_view::npos)
        return "'" + typed;
    return typed;
}

std::string yes_no(std::optional<bool> value, const char* yes, const char* no) {
    return value ? (*value ? yes : no) : "";
}

template <typename Row>
std::vector<std::string> row_start(const Row& row, const char* kind) {
    std::vector<std::string> fields(column_count);
    fields[format_column] = std::to_string(results_format);
    fields[started_column] = row.started;
    fields[pupil_column] = guarded(row.pupil);
    fields[row_column] = kind;
    fields[run_column] = row.run;
    return fields;
}

}  // namespace

std::string pupil_name_problem(std::string_view name) {
    if (name.empty()) return "the pupil's name is empty";
    std::size_t characters = 0;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const auto character = next_character(name, at);
        if (!character) return "the pupil's name is not UTF-8 text";
        if (is_control(*character)) return "the pupil's name holds a control character";
    }
    if (characters > longest_pupil_name)
        return "the pupil's name is longer than " + std::to_string(longest_pupil_name) + " characters";
    return {};
}

std::string run_key(const std::string& started, const std::string& pupil, const std::string& run) {
    // A started time holds no newline, so the two parts never run into each other.
    return run.empty() ? started + "\n" + pupil : run;
}

const std::vector<std::string>& column_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"format", "started", "pupil", "row", "question"};
        for (int stage = 1; stage <= most_stages; ++stage) {
            all.push_back("answer_" + std::to_string(stage));
            all.push_back("stage_" + std::to_string(stage));
        }
        for (const char* name : {"question_correct", "ended", "ended_at", "questions_tried",
                                 "questions_correct", "percent", "seconds", "run", "problem", "seed"})
            all.emplace_back(name);
        return all;
    }();
    return names;
}

std::string header_line() { return csv_line(column_names()); }

std::string row_line(const QuestionRow& row) {
    auto fields = row_start(row, "question");
    fields[question_column] = std::to_string(row.question);
    fields[problem_column] = row.problem;
    for (int stage = 0; stage < most_stages; ++stage) {
        if (!row.stages[stage]) continue;
        fields[first_answer_column + 2 * stage] = guarded(row.stages[stage]->answer);
        fields[first_answer_column + 2 * stage + 1] = yes_no(row.stages[stage]->right, "right", "wrong");
    }
    fields[question_correct_column] = yes_no(row.counted_correct, "yes", "no");
    return csv_line(fields);
}

std::string row_line(const EndRow& row) {
    auto fields = row_start(row, "end");
    fields[ended_column] = word_for(row.how);
    fields[ended_at_column] = row.screen;
    fields[tried_column] = std::to_string(row.tried);
    fields[correct_column] = std::to_string(row.correct);
    if (const auto percent = percent_score(row.correct, row.tried))
        fields[percent_column] = std::to_string(*percent);
    fields[seconds_column] = std::to_string(row.seconds);
    if (row.seed) fields[seed_column] = std::to_string(*row.seed);
    return csv_line(fields);
}

}  // namespace lesson
