#include "record/results_rows.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "record/results_clock.h"
#include "record/results_csv.h"
#include "toolkit/marks.h"
#include "toolkit/utf8_text.h"

namespace record {

namespace {

// The columns of format 3, in order: format 1's, then format 2's `run`, `problem` and `seed`,
// then format 3's. Question rows leave the end's columns empty and end rows the question's.
enum Column {
    format_column, started_column, pupil_column, row_column, question_column,
    first_answer_column,  // answer_1, stage_1, answer_2, stage_2, ... answer_4, stage_4
    question_correct_column = first_answer_column + 2 * most_stages,
    ended_column, ended_at_column, tried_column, correct_column, percent_column, seconds_column,
    format_1_column_count,
    run_column = format_1_column_count, problem_column, seed_column,
    format_2_column_count,
    slips_column = format_2_column_count, second_tries_column, diagnosed_column,
    denominators_column, questions_column, skills_column,
    column_count
};

const std::vector<std::string>& column_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"format", "started", "pupil", "row", "question"};
        for (int stage = 1; stage <= most_stages; ++stage) {
            all.push_back("answer_" + std::to_string(stage));
            all.push_back("stage_" + std::to_string(stage));
        }
        for (const char* name : {"question_correct", "ended", "ended_at", "questions_tried",
                                 "questions_correct", "percent", "seconds", "run", "problem", "seed",
                                 "slips", "second_tries", "diagnosed", "denominators",
                                 "questions", "skills"})
            all.emplace_back(name);
        return all;
    }();
    return names;
}

constexpr std::size_t longest_pupil_name = 64;

// Characters that show as a space, or as nothing at all, so that a name made of them or a
// formula after them would hide.
bool is_blank(char32_t character) {
    return character == ' ' || character == 0xA0 || character == 0x1680 ||
           (character >= 0x2000 && character <= 0x200A) || character == 0x202F ||
           character == 0x205F || character == 0x3000 ||
           // Hangul fillers, which draw as blanks
           character == 0x115F || character == 0x1160 || character == 0x3164 || character == 0xFFA0;
}

// Characters a name never needs that let two names look alike: direction marks, overrides and
// isolates, zero-width characters, the soft hyphen and line or paragraph separators.
bool is_invisible(char32_t character) {
    return character == 0xAD || character == 0x34F || character == 0x61C || character == 0x180E ||
           (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x2028 && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x206F) || character == 0xFEFF ||
           (character >= 0xFFF9 && character <= 0xFFFB) ||
           (character >= 0xE0000 && character <= 0xE007F);
}

constexpr std::pair<HowEnded, std::string_view> how_ended_words[] = {
    {HowEnded::finished, "finished"},       {HowEnded::escape, "escape"},
    {HowEnded::window_closed, "window-closed"}, {HowEnded::signal, "signal"},
    {HowEnded::input_ended, "input-ended"}, {HowEnded::no_display, "no-display"},
    {HowEnded::page_closed, "page-closed"}, {HowEnded::error, "error"},
};

constexpr std::pair<RowKind, std::string_view> row_kind_words[] = {
    {RowKind::question, "question"}, {RowKind::practice, "practice"}, {RowKind::check_up, "check-up"},
};

std::string_view word_for(RowKind kind) {
    for (const auto& [value, word] : row_kind_words)
        if (value == kind) return word;
    return "question";
}

std::string word_for(HowEnded how) {
    for (const auto& [value, word] : how_ended_words)
        if (value == how) return std::string(word);
    return "error";
}

std::optional<HowEnded> how_ended_from(std::string_view word) {
    for (const auto& [value, known] : how_ended_words)
        if (known == word) return value;
    return std::nullopt;
}

// What the pupil typed, made safe for a spreadsheet: one that opens the file would take a cell
// beginning with = + - @ as a formula to run, also after the blanks and invisible characters it
// trims on import, so such a text (and one that already begins with the guard ') gets a
// leading ' that shows instead. The reader takes it off again.
std::string guarded(const std::string& typed) {
    if (typed.starts_with('\'')) return "'" + typed;
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t here = at;
        const auto character = toolkit::next_character(typed, at);
        if (!character) return typed;
        if (is_blank(*character) || is_invisible(*character) || *character == '\t' ||
            *character == '\r' || *character == '\n')
            continue;
        return std::string_view("=+-@").find(typed[here]) != std::string_view::npos ? "'" + typed
                                                                                    : typed;
    }
    return typed;
}

std::string_view unguarded(std::string_view cell) {
    return cell.starts_with('\'') ? cell.substr(1) : cell;
}

std::string yes_no(std::optional<bool> value, const char* yes, const char* no) {
    return value ? (*value ? yes : no) : "";
}

template <typename Row>
std::vector<std::string> row_start(const Row& row, std::string_view kind) {
    std::vector<std::string> fields(column_count);
    fields[format_column] = std::to_string(results_format);
    fields[started_column] = row.started;
    fields[pupil_column] = guarded(row.pupil);
    fields[row_column] = std::string(kind);
    fields[run_column] = row.run;
    return fields;
}

// Whether two texts are equal: inline, since every field of every row is compared with a word
// or the row before's, and the library's comparison is a call that also orders them.
bool same(std::string_view text, std::string_view other) {
    // An empty view may point nowhere, which memcmp must not be given even for no bytes.
    return text.size() == other.size() &&
           (text.empty() || std::memcmp(text.data(), other.data(), text.size()) == 0);
}

std::optional<long long> whole_number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// A whole number of at most four digits, as every row's format and question numbers are: read
// by hand and returned in a register, since every row has two.
std::optional<int> small_number(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The words for true and false as such, "" as nothing; false when the text is neither.
bool read_judgement(std::string_view text, std::string_view yes, std::string_view no,
                    std::optional<bool>& judgement) {
    judgement.reset();
    if (same(text, yes)) judgement = true;
    else if (same(text, no)) judgement = false;
    return judgement || text.empty();
}

// What a row read before said, emptied for the next one: every member as a new row has it,
// but its texts and lists keep their room, so that a reader of many rows copies into them
// without allocating. (The rows' test reads every kind of row after every other, so that a
// member added and not emptied here shows.)
void empty_for_next(QuestionRow& row) {
    row.question = 0;
    row.problem.clear();
    for (std::optional<Stage>& stage : row.stages) stage.reset();
    row.counted_correct.reset();
    row.kind = RowKind::question;
    row.slips.clear();
    row.second_tries.clear();
}

void empty_for_next(EndRow& row) {
    row.how = HowEnded::finished;
    row.screen.clear();
    row.tried = 0;
    row.correct = 0;
    row.seconds = 0;
    row.seed.reset();
    row.diagnosed.clear();
    row.denominators.reset();
    row.questions.reset();
    row.skills.clear();
}

// Sets `text` to `value`, copying nothing when it holds it already: the rows of a run repeat
// its start, its pupil and its name.
void assign(std::string& text, std::string_view value) {
    if (!same(text, value)) text.assign(value);
}

// A row of `Row`'s kind in `row` for the run that started at `started`, the rest to be read.
template <typename Row>
Row& fresh_row(ReadRow& row, std::string_view started, std::string_view pupil,
               std::string_view run) {
    Row* kept = std::get_if<Row>(&row);
    if (kept) empty_for_next(*kept);
    else kept = &row.template emplace<Row>();
    assign(kept->started, started);
    assign(kept->pupil, pupil);
    assign(kept->run, run);
    return *kept;
}

// Whether every character of `text` is one `allowed` takes; a loop of its own, since
// find_first_not_of searches the set for every character and every row has these.
template <typename Allowed>
bool all_of(std::string_view text, Allowed allowed) {
    for (const char c : text)
        if (!allowed(c)) return false;
    return true;
}

bool is_lower_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether `text` passes `check`. The rows of a run repeat its start, its pupil and its name,
// so the last text that passed is kept in `last_good` and most rows are checked by comparing
// with it.
template <typename Check>
bool passes(std::string_view text, std::string& last_good, Check check) {
    if (same(text, last_good)) return true;
    if (!check(text)) return false;
    last_good = text;
    return true;
}

// A run's name is letters, digits and dashes, so that it never needs quoting or a guard.
bool is_run_name(std::string_view run) {
    thread_local std::string last_good;
    return passes(run, last_good, [](std::string_view text) {
        return text.size() <= 64 && all_of(text, [](char c) {
                   return is_lower_or_digit(c) || (c >= 'A' && c <= 'Z') || c == '-';
               });
    });
}

bool is_pupils_name(std::string_view pupil) {
    thread_local std::string last_good;
    return passes(pupil, last_good,
                  [](std::string_view text) { return pupil_name_problem(text).empty(); });
}

bool is_row_start_time(std::string_view started) {
    thread_local std::string last_good;
    return passes(started, last_good, is_start_time);
}

// A format 3 list cell: its items joined by ';'. Each item is written so that it holds no ';'.
template <typename Items, typename Write>
std::string joined(const Items& items, Write write) {
    std::string cell;
    for (const auto& item : items) {
        if (!cell.empty()) cell += ';';
        cell += write(item);
    }
    return cell;
}

// Calls `read` with each item of a list cell; false as soon as one is unreadable.
template <typename Read>
bool read_items(std::string_view cell, Read read) {
    while (!cell.empty()) {
        const std::size_t end = std::min(cell.find(';'), cell.size());
        if (!read(cell.substr(0, end))) return false;
        cell.remove_prefix(std::min(end + 1, cell.size()));
    }
    return true;
}

// A slip's name, or a diagnosis's: lower-case words joined by dashes.
bool is_slip_name(std::string_view name) {
    return !name.empty() && all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

std::optional<int> stage_number(std::string_view text) {
    const auto stage = small_number(text);
    if (!stage || *stage < 1 || *stage > most_stages) return std::nullopt;
    return stage;
}

// A typed answer inside a list cell: its '%' and ';' as %25 and %3B, so that the list splits.
std::string list_escaped(std::string_view answer) {
    std::string escaped;
    for (const char c : answer) escaped += c == '%' ? "%25" : c == ';' ? "%3B" : std::string(1, c);
    return escaped;
}

std::optional<std::string> list_unescaped(std::string_view escaped) {
    std::string answer;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        if (escaped[at] != '%') {
            answer += escaped[at];
            continue;
        }
        const std::string_view code = escaped.substr(at + 1, 2);
        if (code != "25" && code != "3B") return std::nullopt;
        answer += code == "25" ? '%' : ';';
        at += 2;
    }
    return answer;
}

std::string slips_cell(const std::vector<Slip>& slips) {
    return joined(slips, [](const Slip& slip) { return std::to_string(slip.stage) + ":" + slip.name; });
}

std::string second_tries_cell(const std::vector<SecondTry>& tries) {
    return joined(tries, [](const SecondTry& again) {
        return std::to_string(again.stage) + ":" + list_escaped(again.answer) +
               (again.right ? ":right" : ":wrong");
    });
}

// A probability as written: digits, then a point and digits if it has a fraction; by hand,
// since not every standard library the lesson is built with reads a double with from_chars.
std::optional<double> probability(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view part) { return all_of(part, [](char c) { return c >= '0' && c <= '9'; }); };
    if (whole.empty() || whole.size() > 1 || !digits(whole) || !digits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    // All its digits as one number over a power of ten: one rounding, so "0.97" is 0.97.
    if (fraction.size() > 15) return std::nullopt;
    long long digits_value = whole[0] - '0';
    long long scale = 1;
    for (const char c : fraction) {
        digits_value = digits_value * 10 + (c - '0');
        scale *= 10;
    }
    const double value = static_cast<double>(digits_value) / static_cast<double>(scale);
    if (value > 1) return std::nullopt;
    return value;
}

std::string skills_cell(const std::vector<double>& skills) {
    std::string cell;
    for (const double skill : skills) {
        if (!cell.empty()) cell += ' ';
        cell += two_decimals(skill);
    }
    return cell;
}

bool read_slips(std::string_view cell, std::vector<Slip>& slips) {
    return read_items(cell, [&](std::string_view item) {
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos) return false;
        const auto stage = stage_number(item.substr(0, colon));
        const std::string_view name = item.substr(colon + 1);
        if (!stage || !is_slip_name(name)) return false;
        slips.push_back({*stage, std::string(name)});
        return true;
    });
}

bool read_second_tries(std::string_view cell, std::vector<SecondTry>& tries) {
    return read_items(cell, [&](std::string_view item) {
        const std::size_t first = item.find(':');
        const std::size_t last = item.rfind(':');
        if (first == std::string_view::npos || first == last) return false;
        const auto stage = stage_number(item.substr(0, first));
        const std::string_view verdict = item.substr(last + 1);
        const auto answer = list_unescaped(item.substr(first + 1, last - first - 1));
        if (!stage || !answer || (verdict != "right" && verdict != "wrong")) return false;
        tries.push_back({*stage, *answer, verdict == "right"});
        return true;
    });
}

bool read_diagnosed(std::string_view cell, std::vector<std::string>& names) {
    return read_items(cell, [&](std::string_view name) {
        if (!is_slip_name(name)) return false;
        names.emplace_back(name);
        return true;
    });
}

bool read_denominators(std::string_view cell, std::optional<std::pair<int, int>>& range) {
    if (cell.empty()) return true;
    const std::size_t dash = cell.find('-');
    if (dash == std::string_view::npos) return false;
    const auto smallest = whole_number(cell.substr(0, dash));
    const auto largest = whole_number(cell.substr(dash + 1));
    if (!smallest || !largest || *smallest < 1 || *smallest > *largest || *largest > 1000) return false;
    range = std::pair(static_cast<int>(*smallest), static_cast<int>(*largest));
    return true;
}

bool read_skills(std::string_view cell, std::vector<double>& skills) {
    if (cell.empty()) return true;
    while (true) {
        const std::size_t blank = std::min(cell.find(' '), cell.size());
        const auto skill = probability(cell.substr(0, blank));
        if (!skill) return false;
        skills.push_back(*skill);
        if (blank == cell.size()) return true;
        cell.remove_prefix(blank + 1);
    }
}

using Fields = std::vector<std::string_view>;

// Each returns why the row is damaged, or nothing.
const char* read_question(const Fields& fields, QuestionRow& row) {
    const auto question = small_number(fields[question_column]);
    // Any number the screens give: a generated set has more questions than the lesson.
    if (!question || *question < 1 || *question > 1000) return "no question number";
    row.question = *question;
    if (fields.size() > problem_column) row.problem = fields[problem_column];
    for (int stage = 0; stage < most_stages; ++stage) {
        const std::string_view answer = fields[first_answer_column + 2 * stage];
        std::optional<bool> right;
        if (!read_judgement(fields[first_answer_column + 2 * stage + 1], "right", "wrong", right))
            return "a stage is neither right nor wrong";
        if (answer.empty() && !right) continue;  // not asked, or an empty answer not judged
        Stage& asked = row.stages[stage].emplace();
        asked.answer.assign(unguarded(answer));
        asked.right = right;
    }
    if (!read_judgement(fields[question_correct_column], "yes", "no", row.counted_correct))
        return "the question is neither correct nor not";
    if (fields.size() > second_tries_column &&
        (!read_slips(fields[slips_column], row.slips) ||
         !read_second_tries(fields[second_tries_column], row.second_tries)))
        return "the slips or second tries are unreadable";
    return nullptr;
}

const char* read_end(const Fields& fields, EndRow& row) {
    const auto how = how_ended_from(fields[ended_column]);
    const auto tried = whole_number(fields[tried_column]);
    const auto correct = whole_number(fields[correct_column]);
    const auto seconds = whole_number(fields[seconds_column]);
    if (!how || !tried || !correct || !seconds || *correct > *tried || *tried > 1000)
        return "the end of the run is unreadable";
    const std::string_view screen = fields[ended_at_column];
    if (!all_of(screen, [](char c) { return is_lower_or_digit(c) || c == '_'; }))
        return "no screen routine's name";
    row.how = *how;
    row.screen = screen;
    row.tried = static_cast<int>(*tried);
    row.correct = static_cast<int>(*correct);
    row.seconds = *seconds;
    if (fields.size() > seed_column && !fields[seed_column].empty()) {
        const auto seed = whole_number(fields[seed_column]);
        if (!seed || *seed > 0xFFFFFFFF) return "the seed is no number";
        row.seed = static_cast<std::uint32_t>(*seed);
    }
    if (fields.size() > skills_column) {
        const auto questions = whole_number(fields[questions_column]);
        if (!read_diagnosed(fields[diagnosed_column], row.diagnosed) ||
            !read_denominators(fields[denominators_column], row.denominators) ||
            !read_skills(fields[skills_column], row.skills) ||
            (!fields[questions_column].empty() && (!questions || *questions < 1 || *questions > 1000)))
            return "the diagnosis, the set or the skills are unreadable";
        if (questions) row.questions = static_cast<int>(*questions);
    }
    return nullptr;
}

// Reads `line` into `row`; why the row is damaged, or nothing.
const char* read_into(std::string_view line, ReadRow& row) {
    // Kept from row to row with their room: reading a row of a large record copies little.
    thread_local Fields fields;
    thread_local std::string unescaped;
    if (!split_csv_fields(line, fields, unescaped)) return "not well-formed CSV";
    // Any version's header names its first column so.
    if (same(fields.front(), column_names().front())) {
        row = HeaderRow{};
        return nullptr;
    }
    const auto format = small_number(fields.front());
    if (!format || *format < 1) return "no format number";
    // Format 1 has its columns exactly, a later one at least its own: one after may add more.
    if (*format == 1 ? fields.size() != format_1_column_count
                     : fields.size() < (*format == 2 ? format_2_column_count : column_count))
        return "columns missing";
    const std::string_view started = fields[started_column];
    if (!is_row_start_time(started)) return "no start time";
    const std::string_view pupil = unguarded(fields[pupil_column]);
    if (!pupil.empty() && !is_pupils_name(pupil)) return "no pupil's name";
    const std::string_view run = *format == 1 ? std::string_view() : fields[run_column];
    if (!is_run_name(run)) return "no run's name";
    const std::string_view kind = fields[row_column];
    for (const auto& [question_kind, word] : row_kind_words) {
        if (!same(kind, word)) continue;
        QuestionRow& question = fresh_row<QuestionRow>(row, started, pupil, run);
        question.kind = question_kind;
        return read_question(fields, question);
    }
    if (same(kind, "end")) return read_end(fields, fresh_row<EndRow>(row, started, pupil, run));
    return "neither a question, a practice or check-up question nor an end";
}

}  // namespace

std::string pupil_name_problem(std::string_view name) {
    if (name.empty()) return "the pupil's name is empty";
    std::size_t characters = 0;
    bool only_blanks = true;
    for (std::size_t at = 0; at < name.size(); ++characters) {
        const auto character = toolkit::next_character(name, at);
        if (!character) return "the pupil's name is not UTF-8 text";
        if (toolkit::is_control(*character)) return "the pupil's name holds a control character";
        if (is_invisible(*character))
            return "the pupil's name holds an invisible character (a direction mark, a zero-width "
                   "character or a line separator)";
        only_blanks = only_blanks && is_blank(*character);
    }
    if (only_blanks) return "the pupil's name is nothing but spaces";
    if (characters > longest_pupil_name)
        return "the pupil's name is longer than " + std::to_string(longest_pupil_name) + " characters";
    return {};
}

std::string run_key(const std::string& started, const std::string& pupil, const std::string& run) {
    // A started time holds no newline, so the two parts never run into each other.
    return run.empty() ? started + "\n" + pupil : run;
}

std::string two_decimals(double value) {
    // The programs never set a locale, so the point is always a point.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string header_line() { return csv_line(column_names()); }

std::string row_line(const QuestionRow& row) {
    auto fields = row_start(row, word_for(row.kind));
    fields[question_column] = std::to_string(row.question);
    fields[problem_column] = row.problem;
    for (int stage = 0; stage < most_stages; ++stage) {
        if (!row.stages[stage]) continue;
        fields[first_answer_column + 2 * stage] = guarded(row.stages[stage]->answer);
        fields[first_answer_column + 2 * stage + 1] = yes_no(row.stages[stage]->right, "right", "wrong");
    }
    fields[question_correct_column] = yes_no(row.counted_correct, "yes", "no");
    fields[slips_column] = slips_cell(row.slips);
    fields[second_tries_column] = second_tries_cell(row.second_tries);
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
    fields[diagnosed_column] = joined(row.diagnosed, [](const std::string& name) { return name; });
    if (row.denominators)
        fields[denominators_column] =
            std::to_string(row.denominators->first) + "-" + std::to_string(row.denominators->second);
    if (row.questions) fields[questions_column] = std::to_string(*row.questions);
    fields[skills_column] = skills_cell(row.skills);
    return csv_line(fields);
}

void read_row(std::string_view line, ReadRow& row) {
    if (const char* why = read_into(line, row)) row = DamagedRow{why};
}

ReadRow read_row(std::string_view line) {
    ReadRow row;
    read_row(line, row);
    return row;
}

}  // namespace record
