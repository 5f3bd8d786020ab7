// Rows read back from the file, for the summary; apart from the writing, so that a build that
// only writes the record (the web page) needs no CSV reader.
#include "record/results_rows.h"

#include <charconv>
#include <optional>
#include <vector>

#include "record/results_clock.h"
#include "record/results_columns.h"
#include "record/results_csv.h"

namespace lesson {

namespace {

std::optional<HowEnded> how_ended_from(std::string_view word) {
    for (const auto& [value, known] : how_ended_words)
        if (known == word) return value;
    return std::nullopt;
}

std::string unguarded(const std::string& cell) {
    return cell.starts_with('\'') ? cell.substr(1) : cell;
}

std::optional<long long> whole_number(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// The words for true and false as such, "" as nothing; false when the text is neither.
bool read_judgement(const std::string& text, const char* yes, const char* no,
                    std::optional<bool>& judgement) {
    judgement.reset();
    if (text == yes) judgement = true;
    if (text == no) judgement = false;
    return judgement || text.empty();
}

// A row of `Row`'s kind for the run that started at `started`, the rest to be read.
template <typename Row>
Row row_of_run(const std::string& started, const std::string& pupil, const std::string& run) {
    Row row;
    row.started = started;
    row.pupil = pupil;
    row.run = run;
    return row;
}

// A run's name is letters, digits and dashes, so that it never needs quoting or a guard.
bool is_run_name(const std::string& run) {
    return run.size() <= 64 && run.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") ==
                                   std::string::npos;
}

ReadRow read_question(const std::vector<std::string>& fields, QuestionRow row) {
    const auto question = whole_number(fields[question_column]);
    // Any number the screens give: a generated set has more questions than the lesson.
    if (!question || *question < 1 || *question > 1000) return DamagedRow{"no question number"};
    row.question = static_cast<int>(*question);
    if (fields.size() > problem_column) row.problem = fields[problem_column];
    for (int stage = 0; stage < most_stages; ++stage) {
        const std::string& answer = fields[first_answer_column + 2 * stage];
        std::optional<bool> right;
        if (!read_judgement(fields[first_answer_column + 2 * stage + 1], "right", "wrong", right))
            return DamagedRow{"a stage is neither right nor wrong"};
        if (answer.empty() && !right) continue;  // not asked, or an empty answer not judged
        row.stages[stage] = Stage{unguarded(answer), right};
    }
    if (!read_judgement(fields[question_correct_column], "yes", "no", row.counted_correct))
        return DamagedRow{"the question is neither correct nor not"};
    return row;
}

ReadRow read_end(const std::vector<std::string>& fields, EndRow row) {
    const auto how = how_ended_from(fields[ended_column]);
    const auto tried = whole_number(fields[tried_column]);
    const auto correct = whole_number(fields[correct_column]);
    const auto seconds = whole_number(fields[seconds_column]);
    if (!how || !tried || !correct || !seconds || *correct > *tried || *tried > 1000)
        return DamagedRow{"the end of the run is unreadable"};
    const std::string& screen = fields[ended_at_column];
    if (screen.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        return DamagedRow{"no screen routine's name"};
    row.how = *how;
    row.screen = screen;
    row.tried = static_cast<int>(*tried);
    row.correct = static_cast<int>(*correct);
    row.seconds = *seconds;
    if (fields.size() > seed_column && !fields[seed_column].empty()) {
        const auto seed = whole_number(fields[seed_column]);
        if (!seed || *seed > 0xFFFFFFFF) return DamagedRow{"the seed is no number"};
        row.seed = static_cast<std::uint32_t>(*seed);
    }
    return row;
}

}  // namespace

ReadRow read_row(std::string_view line) {
    const auto fields = csv_fields(line);
    if (!fields) return DamagedRow{"not well-formed CSV"};
    // Any version's header names its first column so.
    if (!fields->empty() && fields->front() == column_names().front()) return HeaderRow{};
    const auto format = fields->empty() ? std::nullopt : whole_number(fields->front());
    if (!format || *format < 1) return DamagedRow{"no format number"};
    // Format 1 has its columns exactly, format 2 at least its own: a later one may add more.
    if (*format == 1 ? fields->size() != format_1_column_count : fields->size() < column_count)
        return DamagedRow{"columns missing"};
    if (!is_start_time((*fields)[started_column])) return DamagedRow{"no start time"};
    const std::string started = (*fields)[started_column];
    const std::string pupil = unguarded((*fields)[pupil_column]);
    if (!pupil.empty() && !pupil_name_problem(pupil).empty()) return DamagedRow{"no pupil's name"};
    const std::string run = *format == 1 ? std::string() : (*fields)[run_column];
    if (!is_run_name(run)) return DamagedRow{"no run's name"};
    const std::string& kind = (*fields)[row_column];
    if (kind == "question")
        return read_question(*fields, row_of_run<QuestionRow>(started, pupil, run));
    if (kind == "end") return read_end(*fields, row_of_run<EndRow>(started, pupil, run));
    return DamagedRow{"neither a question nor an end"};
}

}  // namespace lesson
