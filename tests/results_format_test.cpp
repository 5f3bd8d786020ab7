// The results record's file: CSV as RFC 4180 has it, rows a reader of any version can take,
// appends that never tear, the summary a teacher reads, and where the file lives.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "record/results_clock.h"
#include "record/results_csv.h"
#include "record/results_file.h"
#include "record/results_rows.h"
#include "record/results_setup.h"
#include "record/results_summary.h"
#include "platform/headless_backend.h"
#include "support/python_csv.h"
#include "support/screen_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::file_text;

// The fields of one line as copies, or nothing when it is not well-formed CSV.
std::optional<std::vector<std::string>> csv_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::string unescaped;
    // The views in fields own no text, and some may point into the local unescaped, so they are
    // copied into strings before this function returns. That also lets callers pass a temporary
    // line, such as the result of substr.
    if (!record::split_csv_fields(line, fields, unescaped)) return std::nullopt;
    return std::vector<std::string>(fields.begin(), fields.end());
}
using testing_support::TempFolder;

// An environment variable set for one test, and put back after.
class ScopedVariable {
public:
    // A null value means the variable is unset for the test. Only the pointer to the name is kept,
    // so the name must outlive the object; the tests pass string literals.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before the variable is changed, since the pointer getenv gives
        // may no longer be good after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

// The text before the run of x is 21 characters and the closing quote is 1, so 79 - 21 - 1 = 57 of
// them make 79 in all. If the start is edited, the 21 must change with it. The commas and quotes
// inside force the field to be quoted and its quotes doubled.
const std::string seventy_nine = "1, 2, \"3\", 4 and 5/6," + std::string(79 - 21 - 1, 'x') + "\"";

// The pupil's name holds both quotes and a comma, so every row made here has one field that needs
// quoting, whatever the answer is. The answer goes into the first stage, which lands in the column
// with index 5.
record::QuestionRow question_with_first_answer(const std::string& answer) {
    record::QuestionRow row;
    row.started = "2026-12-22T10:00:00+01:00";
    row.pupil = "Zoë \"Z\", Class 3";
    row.question = 1;
    row.stages[0] = record::Stage{answer, false};
    row.counted_correct = false;
    return row;
}

}  // namespace

TEST(ResultsCsv, quotes_only_fields_that_need_it_and_reads_them_back) {
    struct Case {
        std::vector<std::string> fields;
        std::string line;
    };
    // Quotes, commas and blanks at either end call for quoting; blanks inside, as in 1  3/4, and
    // letters beyond ASCII do not. A field that is one quote becomes four: the two around it and
    // the one inside, doubled.
    const Case cases[] = {
        {{"1", "4/5", ""}, "1,4/5,\r\n"},
        {{"a, b"}, "\"a, b\"\r\n"},
        {{"say \"7\""}, "\"say \"\"7\"\"\"\r\n"},
        {{"\""}, "\"\"\"\"\r\n"},
        {{" 7", "7 ", "1  3/4"}, "\" 7\",\"7 \",1  3/4\r\n"},
        {{"Zoë"}, "Zoë\r\n"},
    };
    for (const auto& [fields, line] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(record::csv_line(fields), line);
        // The writer ends a line with CR LF but the splitter takes a line without its ending, and
        // refuses a bare CR, so the last two characters come off first.
        EXPECT_EQ(csv_fields(line.substr(0, line.size() - 2)), fields);
    }
}

// Some spreadsheets quote every field when they save, the empty ones too.
TEST(ResultsCsv, quoted_empty_fields_read_as_empty) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    // An empty line is one empty field and not none, and a comma at the end opens one more field.
    // Two quotes alone are an empty field, while four are a field holding one quote.
    const Case cases[] = {
        {"\"\"", {""}},
        {"\"\",\"\"", {"", ""}},
        {"1,\"\",3", {"1", "", "3"}},
        {"\"\",", {"", ""}},
        {",\"\"", {"", ""}},
        {"\"\",\"\"\"\"", {"", "\""}},
        {"", {""}},
    };
    for (const auto& [line, fields] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(csv_fields(line), fields);
    }
    // A row saved so reads as the row it was.
    const std::string line = record::row_line(question_with_first_answer("7"));
    const auto fields = csv_fields(std::string_view(line).substr(0, line.size() - 2));
    ASSERT_TRUE(fields);
    std::string all_quoted;
    for (const std::string& field : *fields) {
        std::string doubled;
        // Every quote within the field is doubled, so the name becomes "Zoë ""Z"", Class 3" once
        // the outer quotes are on.
        for (const char c : field) doubled += c == '"' ? "\"\"" : std::string(1, c);
        // The separator hangs on whether anything has been added yet. Even an empty first field
        // adds its two quotes, so only the first field goes without a comma.
        all_quoted += (all_quoted.empty() ? "\"" : ",\"") + doubled + "\"";
    }
    const auto read = record::read_row(all_quoted);
    ASSERT_TRUE(std::holds_alternative<record::QuestionRow>(read)) << all_quoted;
    // Writing the row again compares all its columns at once, and quotes must be back only on the
    // fields that need them.
    EXPECT_EQ(record::row_line(std::get<record::QuestionRow>(read)), line);
}

TEST(ResultsCsv, a_line_that_is_not_well_formed_is_refused) {
    // In order: a quote never closed, a quote inside a field that did not start with one, text
    // after the closing quote, a doubled quote that leaves the field open, and a bare CR outside
    // quotes.
    for (const char* line : {"1,\"open", "1,ab\"c\",2", "1,\"closed\"after", "\"a\"\"", "1\r2"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(csv_fields(line));
    }
}

TEST(ResultsCsv, answers_with_commas_quotes_and_79_characters_round_trip_through_pythons_reader) {
    ASSERT_EQ(seventy_nine.size(), 79u);
    const std::vector<std::string> answers = {seventy_nine, "a, b", "\"", " 7 ", "", "=1+1", "'x"};
    TempFolder folder;
    const fs::path file = folder.path / "results.csv";
    {
        // The writer lives only in this block, so it is gone before the file is read back.
        record::AppendOnlyFile record(file.string(), record::header_line());
        for (const auto& answer : answers) record.append(record::row_line(question_with_first_answer(answer)));
    }
    const auto rows = testing_support::read_with_python_csv(file);
    ASSERT_EQ(rows.size(), answers.size() + 1);
    // This ties the bare index 5 used below to its column; a column put in before it would fail
    // here first.
    EXPECT_EQ(rows[0].at(5), "answer_1");
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(answers[i]);
        EXPECT_EQ(rows[i + 1].at(2), "Zoë \"Z\", Class 3");
        // What a spreadsheet would take for a formula shows behind a ' there.
        const bool guarded = answers[i] == "=1+1" || answers[i] == "'x";
        EXPECT_EQ(rows[i + 1].at(5), guarded ? "'" + answers[i] : answers[i]);
    }
    // This program's own reader takes the guard off again.
    std::istringstream lines(file_text(file));
    std::string line;
    std::getline(lines, line);
    for (const auto& answer : answers) {
        // Reading line by line works because none of the answers holds a line break. getline drops
        // the LF and leaves the CR at the end.
        std::getline(lines, line);
        line.pop_back();  // the CR
        // If the row did not read as a question, std::get throws and the test fails, so no
        // separate check is needed.
        const auto row = std::get<record::QuestionRow>(record::read_row(line));
        EXPECT_EQ(row.stages[0]->answer, answer);
    }
}

TEST(ResultsCsv, the_formula_guard_looks_past_the_blanks_a_spreadsheet_trims) {
    struct Case {
        std::string typed;
        bool guarded;
    };
    // What counts is the first character after the blanks. 7=7 has its sign further on, and a
    // no-break space before a plain 7 changes nothing, so both stay as typed.
    const Case cases[] = {
        {"=1+1", true}, {"+7", true}, {"-7", true}, {"@SUM(A1)", true}, {"'x", true},
        {" =1+1", true}, {"\t+7", true}, {"  \t -7", true},
        {"\u00a0=1+1", true},        // a no-break space
        {"\u3000@x", true},          // an ideographic space
        {"\u2003\u200b=1", true},   // an em space and a zero-width space
        {"7", false}, {" 7", false}, {"1 3/4", false}, {"7=7", false}, {"\u00a07", false},
        {"", false}, {"   ", false},
    };
    for (const auto& [typed, guarded] : cases) {
        SCOPED_TRACE(testing::PrintToString(typed));
        const std::string line = record::row_line(question_with_first_answer(typed));
        const auto fields = csv_fields(line.substr(0, line.size() - 2));
        ASSERT_TRUE(fields);
        // The guard goes in front of the blanks, not between them and the sign: " =1+1" becomes "'
        // =1+1". The blanks therefore survive the trip too.
        EXPECT_EQ(fields->at(5), guarded ? "'" + typed : typed);
        // The reader takes the guard off again.
        const auto row = std::get<record::QuestionRow>(record::read_row(line.substr(0, line.size() - 2)));
        EXPECT_EQ(row.stages[0]->answer, typed);
    }
}

TEST(ResultsFile, the_header_goes_only_into_a_new_or_empty_file_and_other_content_stays) {
    TempFolder folder;
    const fs::path fresh = folder.path / "fresh.csv";
    const fs::path empty = folder.path / "empty.csv";
    const fs::path other = folder.path / "other.csv";
    // This only creates the file with nothing in it, which must be treated as a new one.
    std::ofstream(empty).flush();
    std::ofstream(other, std::ios::binary) << "notes kept by the teacher";  // no line ending
    for (const fs::path& path : {fresh, empty, other}) {
        // The second run opens a file that already has content, so a header written on every
        // opening would show up twice.
        for (int run = 0; run < 2; ++run) {
            record::AppendOnlyFile file(path.string(), "HEADER\r\n");
            file.append("row\r\n");
        }
    }
    EXPECT_EQ(file_text(fresh), "HEADER\r\nrow\r\nrow\r\n");
    EXPECT_EQ(file_text(empty), "HEADER\r\nrow\r\nrow\r\n");
    // The first run has to end the teacher's unfinished line before its row, or the two would
    // join. The second run finds a line ending there and adds none, so no blank line appears.
    EXPECT_EQ(file_text(other), "notes kept by the teacher\r\nrow\r\nrow\r\n");
}

TEST(ResultsFile, two_writers_at_once_never_tear_a_line) {
    // Lines longer than any stdio buffer, so a line written in pieces would show.
    constexpr int lines_each = 300;
    constexpr std::size_t line_length = 9000;
    TempFolder folder;
    const fs::path path = folder.path / "results.csv";
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        // Each child opens the file for itself after the fork, so the two share no open file or
        // position, just as two copies of the program would not. The lines stay whole only if each
        // append puts its line at the file's end in one go.
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            // With an empty header each line in the file is a writer's own, so the length and
            // letter checks below hold for all of them.
            record::AppendOnlyFile file(path.string(), "");
            const std::string line(line_length, static_cast<char>('a' + w));
            for (int i = 0; i < lines_each; ++i) file.append(line + "\r\n");
            // _exit leaves the child without going on into the rest of the tests and without
            // running destructors or flushing stdio. The temporary folder is thus left to the
            // parent, and a line that append had only buffered would be missing from the counts.
            _exit(0);
        }
    }
    // Both writers must be done before the file is read, and a child that died early is told apart
    // here from one whose lines were torn.
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream lines(file_text(path));
    int count[2] = {0, 0};
    for (std::string line; std::getline(lines, line);) {
        // The extra character is the CR, which getline leaves in place.
        ASSERT_EQ(line.size(), line_length + 1) << "a torn line";
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        // Each writer uses one letter throughout, a or b, so a line with any second letter in it
        // is a mix of both.
        ASSERT_EQ(line.find_first_not_of(line[0]), std::string::npos) << "two writers in one line";
        ++count[line[0] - 'a'];
    }
    // Whole lines are not enough: a writer that wrote over the other's line would leave good lines
    // but too few of them.
    EXPECT_EQ(count[0], lines_each);
    EXPECT_EQ(count[1], lines_each);
}

TEST(ResultsSummary, shows_each_pupils_runs_and_skips_damaged_rows_with_a_note) {
    const std::string header = record::header_line();
    const std::string record =
        header +
        "1,2026-12-22T09:00:00+01:00,Ann,question,1,7,right,4/5,right,3,right,,,yes,,,,,,\r\n"
        "1,2026-12-22T09:00:00+01:00,Ann,end,,,,,,,,,,,finished,show_score,10,8,80,1432\r\n"
        "1,2026-12-22T09:30:00+01:00,\"Ben, B.\",question,1,8,wrong,,,,,,,no,,,,,,\r\n"
        "1,2026-12-22T09:30:00+01:00,\"Ben, B.\",question,2,\"11\",right,6/8\r\n"    // torn
        "1,2026-12-22T09:30:00+01:00,\"Ben, B.\",question,2,\"1\"1\",wrong,,,,,,,no,,,,,,\r\n"
        "a note the teacher typed into the file\r\n"
        "\r\n"
        + header +                                                                  // a second one
        "1,2026-12-22T09:30:00+01:00,\"Ben, B.\",end,,,,,,,,,,,escape,ask_question_3,2,1,50,431\r\n"
        "1,2026-12-22T10:00:00+01:00,Ann,end,,,,,,,,,,,several,show_title,0,0,,5\r\n"
        // a later format adds a column at the end; what this one knows of it is read
        "4,2026-12-22T10:15:00+01:00,,end,,,,,,,,,,,window-closed,show_example_2,0,0,,60,r1,,,,,,,,,extra\r\n"
        // the end row never came: the questions' rows tell the score so far
        "1,2026-12-22T11:00:00+01:00,Ann,question,1,7,right,4/5,right,3,right,,,yes,,,,,,\r\n"
        "1,2026-12-22T11:00:00+01:00,Ann,question,2,5,wrong,,,,,,,no,,,,,,\r\n";
    std::istringstream file(record);
    std::ostringstream table;
    std::string notes;
    record::write_results_summary(file, "results.csv", table,
                                  [&notes](const std::string& note) { notes += note + "\n"; });
    // Where an end row was read, its tally counts: Ann's first run shows 8 of 10 although one
    // question row stands in the file. Her 11:00 run has no end row, so its yes and no make 1 of
    // 2. The run at 10:00 has only a damaged end row and so does not appear. Pupils come in the
    // order they first turn up, and a run with nothing tried shows a dash for its percent.
    EXPECT_EQ(table.str(),
              "Ann\n"
              "  date        time    correct  percent  how it ended\n"
              "  2026-12-22  09:00   8 of 10      80%  finished\n"
              "  2026-12-22  11:00    1 of 2      50%  no end recorded, last at question 2\n"
              "\n"
              "Ben, B.\n"
              "  date        time    correct  percent  how it ended\n"
              "  2026-12-22  09:30    1 of 2      50%  left by ESC at question 3\n"
              "\n"
              "(unnamed)\n"
              "  date        time    correct  percent  how it ended\n"
              "  2026-12-22  10:15    0 of 0        -  window closed at example 2\n");
    EXPECT_EQ(notes,
              "results.csv: line 5 skipped: columns missing\n"
              "results.csv: line 6 skipped: not well-formed CSV\n"
              "results.csv: line 7 skipped: no format number\n"
              "results.csv: line 11 skipped: the end of the run is unreadable\n");
}

// The web page ends a run as the page is closed or reloaded.
TEST(ResultsSummary, a_run_whose_page_was_closed_reads_back_and_is_told_so) {
    record::EndRow end;
    end.started = "2026-12-22T10:00:00+01:00";
    end.pupil = "Ann";
    end.run = "0123456789abcdef0123456789abcdef";
    end.how = record::HowEnded::page_closed;
    end.screen = "ask_question_4";
    end.tried = 3;
    end.correct = 2;
    end.seconds = 95;
    const std::string line = record::row_line(end);
    // The percent is worked out on writing and cut, not rounded: 2 of 3 is 66.67 and gives 66. The
    // comma at the end of the searched text leads into the run's own column.
    EXPECT_NE(line.find(",page-closed,ask_question_4,3,2,66,95,"), std::string::npos) << line;
    const auto read = record::read_row(std::string_view(line).substr(0, line.size() - 2));
    ASSERT_TRUE(std::holds_alternative<record::EndRow>(read));
    EXPECT_EQ(std::get<record::EndRow>(read).how, record::HowEnded::page_closed);

    // A header and this one row make a whole file, so the summary is tested on the very line the
    // writer produced.
    std::istringstream file(record::header_line() + line);
    std::ostringstream table;
    std::string notes;
    record::write_results_summary(file, "results.csv", table,
                                  [&notes](const std::string& note) { notes += note + "\n"; });
    EXPECT_NE(table.str().find("2 of 3      66%  page closed at question 4"), std::string::npos)
        << table.str();
    EXPECT_EQ(notes, "");
}

TEST(ResultsRows, the_slips_second_tries_diagnosis_and_skills_read_back_as_written) {
    record::QuestionRow question;
    question.started = "2026-12-22T10:00:00+01:00";
    question.run = std::string(32, 'b');
    question.kind = record::RowKind::practice;
    question.question = 4;
    question.stages[0] = record::Stage{"13", false};
    question.counted_correct = false;
    question.slips = {{1, "borrowed-ten"}, {3, "unknown"}};
    // An answer may hold the list's own separators.
    question.second_tries = {{1, "11", true}, {3, "2;1:%", false}};
    const std::string question_line = record::row_line(question);
    EXPECT_NE(question_line.find(",1:borrowed-ten;3:unknown,1:11:right;3:2%3B1:%25:wrong,"),
              std::string::npos) << question_line;

    record::EndRow end;
    end.started = question.started;
    end.run = question.run;
    end.screen = "show_score";
    end.diagnosed = {"borrowed-ten", "added-wholes"};
    end.denominators = std::pair(8, 12);
    end.questions = 20;
    // Skills are written with two decimals. 0.125 is an exact tie in binary and comes out as 0.12,
    // with the even digit, while 0.974 becomes 0.97.
    end.skills = {0.974, 1, 0.125, 0};
    const std::string end_line = record::row_line(end);
    // The CR LF in the searched text pins these four cells to the very end of the row.
    EXPECT_NE(end_line.find(",borrowed-ten;added-wholes,8-12,20,0.97 1.00 0.12 0.00\r\n"),
              std::string::npos) << end_line;

    const auto read_question = record::read_row(question_line.substr(0, question_line.size() - 2));
    ASSERT_TRUE(std::holds_alternative<record::QuestionRow>(read_question)) << question_line;
    EXPECT_EQ(std::get<record::QuestionRow>(read_question).slips, question.slips);
    EXPECT_EQ(std::get<record::QuestionRow>(read_question).second_tries, question.second_tries);
    const auto read_end = record::read_row(end_line.substr(0, end_line.size() - 2));
    ASSERT_TRUE(std::holds_alternative<record::EndRow>(read_end)) << end_line;
    const auto& end_read = std::get<record::EndRow>(read_end);
    EXPECT_EQ(end_read.diagnosed, end.diagnosed);
    EXPECT_EQ(end_read.denominators, end.denominators);
    EXPECT_EQ(end_read.questions, end.questions);
    // The read values are compared with the rounded ones, since the third decimal is lost in the
    // file and end.skills would not match.
    EXPECT_EQ(end_read.skills, (std::vector<double>{0.97, 1, 0.12, 0}));
}

// What a row says, written again (or why it is damaged), to compare two reads of it.
std::string row_as_written(const record::ReadRow& row) {
    if (const auto* question = std::get_if<record::QuestionRow>(&row)) return record::row_line(*question);
    if (const auto* end = std::get_if<record::EndRow>(&row)) return record::row_line(*end);
    if (const auto* damaged = std::get_if<record::DamagedRow>(&row)) return "damaged: " + damaged->why;
    return "header";
}

TEST(ResultsRows, a_row_read_into_the_room_of_the_row_before_reads_as_it_does_alone) {
    // A reader of many rows passes the same row each time: nothing of one may stay in the next.
    const std::string start = "3,2026-12-22T10:00:00+01:00,";
    // Rows with nearly every cell filled stand beside rows of the same kind with nearly all of
    // them empty. A value kept from the full one, such as the run r1 or the 4242, would show when
    // the sparse one follows it.
    const std::vector<std::string> lines = {
        start + "\"Lee, Ann\",practice,12,13,wrong,4/5,right,3,right,1 3/4,wrong,no,,,,,,,r1,"
                "6 2/5 - 2 3/5,,1:borrowed-ten;4:unknown,1:11:right,,,,",
        start + ",question,1,,,,,,,,,,,,,,,,,r2,,,,,,,,",
        start + "Ben,end,,,,,,,,,,,escape,ask_question_4,3,2,67,95,r1,,4242,,,added-wholes,8-12,20,"
                "0.97 1.00 0.12 0.00",
        start + ",end,,,,,,,,,,,finished,show_score,10,8,80,1432,r2,,,,,,,,",
        "1,2026-12-22T09:00:00+01:00,Ann,question,1,7,right,4/5,right,3,right,,,yes,,,,,,",
        start + "Ann,question,0,,,,,,,,,,,,,,,,,r3,,,,,,,,",
        record::header_line().substr(0, record::header_line().size() - 2),
    };
    // The seven lines make 49 ordered pairs, each line after itself included, as a leftover may
    // show in one order and not in the other.
    for (const std::string& before : lines) {
        for (const std::string& line : lines) {
            SCOPED_TRACE(before + "\nthen " + line);
            record::ReadRow row;
            record::read_row(before, row);
            record::read_row(line, row);
            // The measure is the same line read into a fresh row. This tells only whether the row
            // before made a difference, not whether the reading itself is right.
            EXPECT_EQ(row_as_written(row), row_as_written(record::read_row(line)));
        }
    }
}

TEST(ResultsRows, an_unreadable_format_3_cell_makes_the_row_damaged) {
    const std::string start = "3,2026-12-22T10:00:00+01:00,,";
    // This stops just before the cell for the slips, and the one for the end row just before the
    // diagnosis. The pieces added below must bring exactly the commas that are left: a row short
    // of columns is damaged for that reason alone, and the bad cell would go untested.
    const std::string question = start + "practice,1,8,wrong,,,,,,,no,,,,,,,r1,6 2/5 - 2 3/5,,";
    const std::string end = start + "end,,,,,,,,,,,finished,show_score,1,0,0,5,r1,,,,,";
    for (const std::string& line : {
             question + "borrowed-ten,,,,,",       // no stage
             question + "5:borrowed-ten,,,,,",     // no such stage
             question + "1:Borrowed Ten,,,,,",     // not a slip's name
             question + ",1:11,,,,",               // no verdict
             question + ",1:1%2:right,,,,",        // a stray escape
             end + "borrowed ten,,,",              // not a slip's name
             end + ",12-8,,",                      // a range upside down
             end + ",,0,",                         // no set is empty
             end + ",,,0.5 1.5",                   // no probability
             end + ",,,0.5  0.5",                  // a blank item
         }) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::holds_alternative<record::DamagedRow>(record::read_row(line)));
    }
}

TEST(ResultsPath, is_under_the_data_home_or_the_home_folder) {
    struct Case {
        const char* data_home;
        const char* home;
        std::string path;
    };
    const Case cases[] = {
        {"/data", "/home/teacher", "/data/fractions-lesson/results.csv"},
        {nullptr, "/home/teacher", "/home/teacher/.local/share/fractions-lesson/results.csv"},
        // A relative data home is no data home.
        {"data", "/home/teacher", "/home/teacher/.local/share/fractions-lesson/results.csv"},
    };
    for (const auto& [data_home, home, path] : cases) {
        SCOPED_TRACE(path);
        // Both variables are put back at the end of each round, so no case sees what the one
        // before it set. The path must be worked out anew on each call for this to pass.
        const ScopedVariable data("XDG_DATA_HOME", data_home);
        const ScopedVariable home_folder("HOME", home);
        EXPECT_EQ(record::default_results_path(), path);
    }
}

TEST(ResultsPath, the_default_folder_is_made_for_its_owner_alone_when_missing) {
    // The end row holds the tally as the marks left it: from nothing, as in a new program.
    testing_support::reset_lesson_state();
    TempFolder folder;
    // The path made here is a temporary, but it lasts until the end of this statement, and setenv
    // takes its own copy.
    const ScopedVariable data("XDG_DATA_HOME", (folder.path / "share").c_str());
    platform::TextKeys no_keys;
    platform::HeadlessBackend backend(no_keys);
    // The time that passes is always 0, which fixes the seconds in the expected row.
    const record::FixedClock clock("2026-12-22T10:00:00Z", [] { return 0LL; });
    // The lesson handed over does nothing and returns at once. That counts as finished, with no
    // screen, nothing tried and so an empty percent.
    const int status = record::run_recorded({record::default_results_path(), "Ann",
                                             record::RecordPlace::own, ""},
                                            backend, clock, [] {});
    EXPECT_EQ(status, 0);
    const fs::path made = folder.path / "share" / "fractions-lesson";
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    // The mask drops the bits for the kind of file and leaves the permissions. A folder made with
    // the usual defaults would let others read it, so 0700 has to be asked for.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(file_text(made / "results.csv"),
              record::header_line() +
                  "3,2026-12-22T10:00:00Z,Ann,end,,,,,,,,,,,finished,,0,0,,0,fixed-20261222100000,,,,,,,,\r\n");
}

TEST(PupilName, any_utf8_text_up_to_64_characters_without_control_characters) {
    struct Case {
        std::string name;
        bool fine;
    };
    const Case cases[] = {
        {"Ann", true},
        {"Zoë O'Brien-Smith, \"Z\"", true},
        {std::string(64, 'a'), true},
        {[] { std::string s; for (int i = 0; i < 64; ++i) s += "é"; return s; }(), true},
        {"李小龍 🙂", true},
        {std::string(65, 'a'), false},
        {"Ann\tB", false},
        {"Ann\nB", false},
        {"Ann\x7f", false},
        {"Ann\xc2\x85", false},     // a control character of the upper half
        {"Ann\xff", false},         // not UTF-8
        {"\xc0\xaf", false},        // an overlong form
        {"\xed\xa0\x80", false},    // a surrogate
        {"\xe2\x82", false},        // cut short
        {"Ann\u202eB", false},      // a right-to-left override
        {"\u2066Ann\u2069", false}, // a direction isolate
        {"Ann\u200fB", false},      // a right-to-left mark
        {"An\u200bn", false},       // a zero-width space
        {"An\u200dn", false},       // a zero-width joiner
        {"\ufeffAnn", false},       // a zero-width no-break space
        {"Ann\u2028B", false},      // a line separator
        {"Ann\u2029", false},       // a paragraph separator
        {"Ann\u00adB", false},      // a soft hyphen
        {" ", false},
        {"  \u00a0\u3000 ", false}, // nothing but spaces of several kinds
        {"\u3164", false},          // a Hangul filler, drawn blank
        {" Ann ", true},
        {"Ann\u00a0Lee", true},
    };
    for (const auto& [name, fine] : cases) {
        SCOPED_TRACE(name);
        // An empty problem text means the name is fine; the wording of a refusal is not tested.
        EXPECT_EQ(record::pupil_name_problem(name).empty(), fine);
    }
}

TEST(StartTime, is_iso_8601_to_the_second_with_an_offset) {
    // A 60th second is let through, as ISO 8601 has it for leap seconds, and so is an offset
    // behind UTC that is not a whole hour.
    for (const char* time : {"2026-12-22T10:00:00+01:00", "2026-01-01T00:00:00Z",
                             "2026-06-30T23:59:60-09:30"})
        EXPECT_TRUE(record::is_start_time(time)) << time;
    // In order: a space in place of the T, no offset, a month 13, an hour 24, an offset without
    // its colon, and a plain word.
    for (const char* time : {"2026-12-22 10:00:00+01:00", "2026-12-22T10:00:00", "2026-13-01T00:00:00Z",
                             "2026-12-22T24:00:00Z", "2026-12-22T10:00:00+0100", "today"})
        EXPECT_FALSE(record::is_start_time(time)) << time;
    // The real clock must give times in the form this check accepts, whatever the machine's time
    // zone.
    EXPECT_TRUE(record::is_start_time(record::SystemClock().start_time()));
}
