// Reading the record as a teacher does: several files and folders in one pass, rows seen twice
// counted once, the line ends and marks spreadsheets write, practice sets apart from lessons,
// and the class report with every text shown as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "record/record_runs.h"
#include "record/results_report.h"
#include "record/results_rows.h"
#include "record/results_summary.h"
#include "record/row_batches.h"
#include "record/slip_advice.h"
#include "tutor/slip_rules.h"
#include "support/lesson_program_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// A question row of run `run`, its stages' answers given with whether each was right.
std::string question_line(const std::string& run, const std::string& pupil, int question,
                          std::vector<std::pair<std::string, bool>> stages, bool practice = false,
                          std::vector<record::Slip> slips = {}) {
    record::QuestionRow row;
    row.started = "2026-12-22T09:00:00+01:00";
    row.pupil = pupil;
    row.run = run;
    row.question = question;
    row.problem = "6 2/5 - 2 3/5";
    row.kind = practice ? record::RowKind::practice : record::RowKind::question;
    bool all_right = true;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        row.stages[i] = record::Stage{stages[i].first, stages[i].second};
        all_right = all_right && stages[i].second;
    }
    row.counted_correct = all_right;
    row.slips = std::move(slips);
    return record::row_line(row);
}

std::string end_line(const std::string& run, const std::string& pupil, int tried, int correct,
                     std::optional<std::uint32_t> seed = std::nullopt,
                     std::vector<std::string> diagnosed = {}) {
    record::EndRow row;
    row.started = "2026-12-22T09:00:00+01:00";
    row.pupil = pupil;
    row.run = run;
    row.screen = "show_score";
    row.tried = tried;
    row.correct = correct;
    row.seed = seed;
    row.diagnosed = std::move(diagnosed);
    return record::row_line(row);
}

struct Read {
    std::string table;
    std::string notes;
};

Read summary_of(const std::vector<std::string>& files) {
    record::RecordRuns runs;
    std::ostringstream table;
    std::string notes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::istringstream file(files[i]);
        runs.read(file, "file" + std::to_string(i + 1),
                  [&notes](const std::string& note) { notes += note + "\n"; });
    }
    record::write_results_summary(runs, table);
    return {table.str(), notes};
}

std::string report_of(const std::vector<std::string>& files) {
    record::ResultsReport report;
    std::ostringstream html;
    for (const std::string& text : files) {
        std::istringstream file(text);
        report.runs().read(file, "file", [](const std::string&) {});
    }
    report.write(html);
    return html.str();
}

const std::string columns = "  date        time    correct  percent  how it ended\n";

}  // namespace

TEST(RecordReading, a_byte_order_mark_lone_cr_line_ends_and_later_formats_read_without_a_note) {
    // As a spreadsheet saves the file: a BOM, lines ended by CR alone; then LF alone, and a
    // row of a later format that has one more column.
    std::string header = record::header_line();
    header.resize(header.size() - 2);
    std::string question = question_line("r1", "Ann", 1, {{"7", true}, {"4/5", true}, {"3", true}});
    question.resize(question.size() - 2);
    std::string later = end_line("r1", "Ann", 1, 1);
    later.replace(0, 1, "3");
    later.resize(later.size() - 2);
    for (const std::string& file :
         {"\xEF\xBB\xBF" + header + "\r" + question + "\r" + later + ",more\r",
          header + "\n" + question + "\n\n" + later + ",more",
          "\xEF\xBB\xBF" + header + "\r\n" + question + "\r\n" + later + ",more\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(file));
        const Read read = summary_of({file});
        EXPECT_EQ(read.notes, "");
        EXPECT_EQ(read.table, "Ann\n" + columns + "  2026-12-22  09:00    1 of 1     100%  finished\n");
    }
    // A damaged line is still named by its number, whatever ends the lines.
    EXPECT_EQ(summary_of({header + "\r" + question + "\rnot a row\r"}).notes,
              "file1: line 3 skipped: no format number\n");
}

// The file is read in pieces: a line, or its CR LF, may be cut between two of them.
TEST(RecordReading, a_line_or_its_ending_cut_between_two_reads_is_read_once_whole) {
    const std::string header = record::header_line();
    const std::string question = question_line("r1", "Ann", 1, {{"7", true}});
    const std::string rest = question + "not a row\r\n" + end_line("r1", "Ann", 1, 1);
    for (const std::string ending : {"\r\n", "\r", "\n"}) {
        // The second line runs past the first piece; its ending starts at that piece's last
        // byte (a CR LF cut in two), at the next piece's first byte, or at its second.
        for (const std::size_t ending_at : {record::RecordRuns::piece_size - 1, record::RecordRuns::piece_size,
                                            record::RecordRuns::piece_size + 1}) {
            SCOPED_TRACE(testing::PrintToString(ending) + " at " + std::to_string(ending_at));
            const std::string padding = "padding" + std::string(ending_at - header.size() - 7, '.');
            const Read read = summary_of({header + padding + ending + rest});
            EXPECT_EQ(read.notes, "file1: line 2 skipped: no format number\n"
                                  "file1: line 4 skipped: no format number\n");
            EXPECT_EQ(read.table, "Ann\n" + columns + "  2026-12-22  09:00    1 of 1     100%  finished\n");
        }
    }
}

TEST(RecordReading, a_line_longer_than_any_row_is_skipped_and_the_lines_around_it_are_read) {
    const std::string start = record::header_line() + question_line("r1", "Ann", 1, {{"7", true}});
    const std::string end = end_line("r1", "Ann", 1, 1);
    const std::string endless(200000, 'x');  // over several of the reader's pieces
    const std::pair<std::string, std::string> cases[] = {
        {start + endless + "\r\n" + end, "file1: line 3 skipped: longer than 65536 bytes\n"},
        {start + end + endless, "file1: line 4 skipped: longer than 65536 bytes\n"},
        {start + endless + "\r" + endless + "\n" + end,
         "file1: line 3 skipped: longer than 65536 bytes\nfile1: line 4 skipped: longer than 65536 bytes\n"},
        // as long as a line may be: read, and then damaged for what it holds
        {start + std::string(65536, 'x') + "\r\n" + end, "file1: line 3 skipped: no format number\n"},
    };
    for (const auto& [file, notes] : cases) {
        SCOPED_TRACE(notes);
        const Read read = summary_of({file});
        EXPECT_EQ(read.notes, notes);
        EXPECT_EQ(read.table, "Ann\n" + columns + "  2026-12-22  09:00    1 of 1     100%  finished\n");
    }
}

// A large record is parsed a batch of lines at a time, on other threads: what is read is still
// what reading it line by line gives, damage told in the file's order.
TEST(RecordReading, a_record_of_many_batches_reads_in_the_files_order) {
    std::string file = record::header_line();
    std::string notes;
    std::string table;
    long line = 1;
    const auto damaged = [&] {
        file += "not a row\r\n";
        notes += "file1: line " + std::to_string(++line) + " skipped: no format number\n";
    };
    const long runs = 3 * static_cast<long>(record::RowBatches::batch_lines);
    for (long run = 0; run < runs; ++run) {
        const std::string name = "r" + std::to_string(run);
        const std::string pupil = "Pupil " + std::to_string(run % 7);
        // A question row and an end row a run, and damage at and around the batches' ends.
        file += question_line(name, pupil, 1, {{"7", run % 2 == 0}});
        ++line;
        if (line % static_cast<long>(record::RowBatches::batch_lines) < 2 || run % 97 == 0) damaged();
        file += end_line(name, pupil, 1, run % 2 == 0 ? 1 : 0);
        ++line;
        if (run == runs / 2) {
            file += std::string(70000, 'x') + "\r\n";
            notes += "file1: line " + std::to_string(++line) + " skipped: longer than 65536 bytes\n";
        }
    }
    // The rows of a run seen again later count once.
    file += question_line("r1", "Pupil 1", 1, {{"7", true}});
    const Read read = summary_of({file});
    EXPECT_EQ(read.notes, notes);
    for (int pupil = 0; pupil < 7; ++pupil) {
        table += (pupil == 0 ? "" : "\n") + std::string("Pupil ") + std::to_string(pupil) + "\n" + columns;
        for (long run = pupil; run < runs; run += 7)
            table += run % 2 == 0 ? "  2026-12-22  09:00    1 of 1     100%  finished\n"
                                  : "  2026-12-22  09:00    0 of 1       0%  finished\n";
    }
    EXPECT_EQ(read.table, table);
}

TEST(RecordReading, what_a_reader_of_the_rows_throws_reaches_the_one_who_reads) {
    std::string file;
    for (std::size_t run = 0; run < 4 * record::RowBatches::batch_lines; ++run)
        file += question_line("r" + std::to_string(run), "Ann", 1, {{"7", true}});
    long seen = 0;
    record::RecordRuns runs([&seen](const record::QuestionRow&) {
        if (++seen == static_cast<long>(record::RowBatches::batch_lines) + 5) throw std::runtime_error("full");
    });
    std::istringstream in(file);
    EXPECT_THROW(runs.read(in, "file1", [](const std::string&) {}), std::runtime_error);
    EXPECT_EQ(seen, static_cast<long>(record::RowBatches::batch_lines) + 5);
}

TEST(RecordReading, a_runs_line_in_the_summary_is_never_cut) {
    // A screen's name may be as long as its row: the line keeps all of it, and its line end.
    record::EndRow row;
    row.started = "2026-12-22T09:00:00+01:00";
    row.pupil = "Ann";
    row.run = "r1";
    row.how = record::HowEnded::escape;
    row.screen = "ask_" + std::string(300, 'x');
    const Read read = summary_of({record::header_line() + record::row_line(row)});
    EXPECT_EQ(read.table, "Ann\n" + columns + "  2026-12-22  09:00    0 of 0        -  left by ESC at the " +
                              std::string(300, 'x') + "\n");
}

TEST(RecordReading, rows_seen_in_two_files_count_once) {
    // The desktop's file holds Ann's run up to question 2; a download from the browser holds
    // the same run whole, then Ben's.
    const std::string q1 = question_line("r1", "Ann", 1, {{"7", true}});
    const std::string q2 = question_line("r1", "Ann", 2, {{"9", false}});
    const std::string q3 = question_line("r1", "Ann", 3, {{"17", true}});
    const std::string desktop = record::header_line() + q1 + q2;
    const std::string browser = record::header_line() + q1 + q2 + q3 + end_line("r1", "Ann", 3, 2) +
                                question_line("r2", "Ben", 1, {{"7", true}});
    const std::string twice = "Ann\n" + columns + "  2026-12-22  09:00    2 of 3      66%  finished\n" +
                              "\nBen\n" + columns +
                              "  2026-12-22  09:00    1 of 1     100%  no end recorded, last at question 1\n";
    EXPECT_EQ(summary_of({desktop, browser}).table, twice);
    EXPECT_EQ(summary_of({browser, desktop, browser}).table, twice);
    // Without its end row, a run's score is what its question rows tell, each once.
    EXPECT_EQ(summary_of({desktop, desktop}).table,
              "Ann\n" + columns + "  2026-12-22  09:00    1 of 2      50%  no end recorded, last at question 2\n");
}

TEST(RecordReading, practice_sets_are_shown_apart_from_lessons) {
    const std::string file = record::header_line() +
                             question_line("lesson", "Ann", 1, {{"7", true}}) + end_line("lesson", "Ann", 1, 1) +
                             question_line("set", "Ann", 1, {{"5", false}}, true) +
                             // a set known only by its end row's seed
                             end_line("seeded", "Ann", 10, 7, 42) +
                             question_line("ben-set", "Ben", 1, {{"5", true}}, true);
    const Read read = summary_of({file});
    EXPECT_EQ(read.notes, "");
    EXPECT_EQ(read.table,
              "Ann\n" + columns + "  2026-12-22  09:00    1 of 1     100%  finished\n" +
                  "\nAnn: practice\n" + columns +
                  "  2026-12-22  09:00    0 of 1       0%  no end recorded, last at question 1\n"
                  "  2026-12-22  09:00   7 of 10      70%  finished (seed 42)\n" +
                  "\nBen: practice\n" + columns +
                  "  2026-12-22  09:00    1 of 1     100%  no end recorded, last at question 1\n");
}

// Ann slips by borrowing ten in a lesson and in two sets, the first of which diagnoses it;
// the second diagnoses the borrowed whole not taken. Ben slips once and has nothing diagnosed.
std::string slipping_pupils() {
    using record::Slip;
    const Slip borrowed_ten{1, "borrowed-ten"}, whole_not_reduced{3, "whole-not-reduced"};
    return record::header_line() +
           question_line("lesson", "Ann", 1, {{"12", false}}, false, {borrowed_ten}) +
           end_line("lesson", "Ann", 1, 0) +
           question_line("set-1", "Ann", 1, {{"12", false}}, true, {borrowed_ten}) +
           question_line("set-1", "Ann", 2, {{"13", false}}, true, {borrowed_ten}) +
           end_line("set-1", "Ann", 2, 0, 5, {"borrowed-ten"}) +
           question_line("set-2", "Ann", 1, {{"7", true}, {"4/5", true}, {"4", false}}, true,
                         {whole_not_reduced}) +
           question_line("set-2", "Ann", 2, {{"0", false}}, true, {{1, "unknown"}, whole_not_reduced}) +
           end_line("set-2", "Ann", 2, 0, 6, {"whole-not-reduced"}) +
           question_line("ben-set", "Ben", 1, {{"12", false}}, true, {borrowed_ten}) +
           end_line("ben-set", "Ben", 1, 0, 7);
}

TEST(RecordReading, each_pupils_diagnosed_slips_follow_their_tables_with_how_often_each_was_seen) {
    const Read read = summary_of({slipping_pupils()});
    EXPECT_EQ(read.notes, "");
    const std::string ann_sets = "  2026-12-22  09:00    0 of 2       0%  finished (seed 5)\n"
                                 "  2026-12-22  09:00    0 of 2       0%  finished (seed 6)\n";
    EXPECT_EQ(read.table,
              "Ann\n" + columns + "  2026-12-22  09:00    0 of 1       0%  finished\n" +
                  "\nAnn: practice\n" + columns + ann_sets +
                  "\nAnn: slips diagnosed\n"
                  "  borrowed-ten          seen 3 times\n"
                  "  whole-not-reduced     seen 2 times\n"
                  "\nBen: practice\n" + columns +
                  "  2026-12-22  09:00    0 of 1       0%  finished (seed 7)\n");
}

TEST(RecordReading, a_folder_gives_its_csv_files_by_name) {
    TempFolder folder;
    for (const char* name : {"ben.csv", "ann.csv", "notes.txt"}) std::ofstream(folder.path / name) << "";
    fs::create_directory(folder.path / "old.csv");
    const std::string single = (folder.path / "notes.txt").string();
    // Each with whether it was found in a folder (true) or named (false).
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& [path, in_folder] : record::record_files({folder.path.string(), single, "missing.csv"}))
        found.emplace_back(path, in_folder);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, bool>>{{(folder.path / "ann.csv").string(), true},
                                                                {(folder.path / "ben.csv").string(), true},
                                                                {single, false},
                                                                {"missing.csv", false}}));
}

TEST(RecordReading, a_start_with_no_display_is_no_run_of_the_pupils_and_is_counted_apart) {
    record::EndRow no_display;
    no_display.started = "2026-12-22T09:10:00+01:00";
    no_display.pupil = "Ann";
    no_display.how = record::HowEnded::no_display;
    const auto no_display_start = [&no_display](const std::string& run, const std::string& pupil) {
        record::EndRow row = no_display;
        row.run = run;
        row.pupil = pupil;
        return record::row_line(row);
    };
    const std::string with_a_run = record::header_line() + no_display_start("n1", "Ann") +
                                   question_line("r1", "Ann", 1, {{"7", true}}) +
                                   end_line("r1", "Ann", 1, 1) + no_display_start("n2", "Ben");
    const Read read = summary_of({with_a_run});
    EXPECT_EQ(read.notes, "");
    EXPECT_EQ(read.table, "Ann\n" + columns + "  2026-12-22  09:00    1 of 1     100%  finished\n" +
                              "\n2 starts found no display to show the lesson on and are not counted.\n");
    EXPECT_EQ(summary_of({record::header_line() + no_display_start("n1", "Ann")}).table,
              "No runs recorded yet.\n\n"
              "1 start found no display to show the lesson on and is not counted.\n");

    const std::string html = report_of({with_a_run});
    EXPECT_NE(html.find("1 run of 1 pupil. 2 starts found no display to show the lesson on and are "
                        "not counted."),
              std::string::npos);
    EXPECT_EQ(html.find("0 of 0"), std::string::npos);
    EXPECT_EQ(html.find(">Ben<"), std::string::npos);
}

TEST(ResultsReport, an_empty_wrong_answer_shows_as_nothing_typed) {
    const std::string html = report_of({record::header_line() +
                                        question_line("a", "Ann", 1, {{"", false}}) +
                                        question_line("b", "Ben", 1, {{"", false}})});
    EXPECT_NE(html.find("<span class=\"nothing\">(nothing typed)</span> <span class=\"times\">× 2</span>"),
              std::string::npos);
    EXPECT_EQ(html.find("<span class=\"answer\"></span>"), std::string::npos);
}

TEST(ResultsReport, shows_names_and_answers_as_text_and_loads_nothing) {
    const std::string hostile = "<b>Ann</b> & \"Co\" 'x'";
    const std::string answer = "<script>alert(1)</script>";
    // A pupil with slips: their name stands in the slips' table and the advice too.
    const std::string html = report_of({record::header_line() +
                                        question_line("r1", hostile, 1, {{answer, false}}, false,
                                                      {{1, "borrowed-ten"}}) +
                                        end_line("r1", hostile, 1, 0, 3, {"borrowed-ten"})});
    EXPECT_NE(html.find("&lt;b&gt;Ann&lt;/b&gt; &amp; &quot;Co&quot; &#39;x&#39;"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>&lt;b&gt;Ann&lt;/b&gt; &amp; &quot;Co&quot; &#39;x&#39;</th>"),
              std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // Neither the record's texts nor the report itself bring markup, a script or a load.
    for (const char* absent : {"<b>", "<script", "src=", "href=", "url(", "@import", "http"})
        EXPECT_EQ(html.find(absent), std::string::npos) << absent;
}

// The text of the report's element with `id`, from its start tag to the next section.
std::string section_of(const std::string& html, const std::string& start) {
    const auto from = html.find(start);
    if (from == std::string::npos) return "";
    return html.substr(from, html.find("</section>", from) - from);
}

TEST(ResultsReport, tables_the_pupils_by_their_slips_and_says_what_to_teach_each_again) {
    const std::string html = report_of({slipping_pupils()});
    const std::string grid = section_of(html, "<section id=\"slips\">");
    // The table's names in its order, then what else the record names.
    EXPECT_NE(grid.find("<th>pupil</th><th class=\"slip\">borrowed-ten</th>"
                        "<th class=\"slip\">whole-not-reduced</th><th class=\"slip\">unknown</th></tr>"),
              std::string::npos)
        << grid;
    EXPECT_NE(grid.find("<tr><th>Ann</th><td class=\"diagnosed\">3 diagnosed</td>"
                        "<td class=\"diagnosed\">2 diagnosed</td><td>1</td></tr>"),
              std::string::npos)
        << grid;
    EXPECT_NE(grid.find("<tr><th>Ben</th><td>1</td><td>0</td><td>0</td></tr>"), std::string::npos) << grid;

    const std::string ann = section_of(html, "<h2 class=\"name\">Ann</h2>");
    EXPECT_NE(ann.find("<h3>To teach again</h3>"), std::string::npos) << ann;
    EXPECT_NE(ann.find("<span class=\"answer\">borrowed-ten</span> (seen 3 times): " +
                       std::string(record::teach_again("borrowed-ten"))),
              std::string::npos)
        << ann;
    EXPECT_NE(ann.find("whole-not-reduced</span> (seen 2 times)"), std::string::npos);
    EXPECT_EQ(section_of(html, "<h2 class=\"name\">Ben</h2>").find("To teach again"), std::string::npos);

    EXPECT_NE(report_of({record::header_line()}).find("No slips recorded yet."), std::string::npos);
}

TEST(ResultsReport, every_named_slip_has_words_of_its_own_to_teach_it_again) {
    const std::string_view general = record::teach_again("a name the lesson does not know");
    std::set<std::string_view> words;
    for (const std::string_view name : tutor::slip_names()) {
        EXPECT_NE(record::teach_again(name), general) << name;
        EXPECT_TRUE(words.insert(record::teach_again(name)).second) << name;
    }
}

TEST(ResultsReport, direction_controls_in_an_answer_reorder_nothing_beside_it) {
    // Each answer stands in an isolate of its own (<bdi>), inside which its own controls are
    // balanced: a stray PDI, which would close the isolate early, goes; what it opens is closed.
    const std::pair<std::string, std::string> cases[] = {
        {"3\u202e/4", "3\u202e/4"},                    // an override the isolate's end closes
        {"\u2067ab", "\u2067ab\u2069"},              // an isolate of its own, closed
        {"x\u2069\u202ey", "x\u202ey"},              // a stray PDI left out
        {"\u2068a\u2069\u2069b", "\u2068a\u2069b"},  // its own PDI kept, the stray one not
        {"a\u2029b", "a\ufffdb"},                     // a paragraph separator would end it
    };
    for (const auto& [answer, shown] : cases) {
        SCOPED_TRACE(testing::PrintToString(answer));
        const std::string html = report_of({record::header_line() +
                                            question_line("r1", "Ann", 1, {{answer, false}})});
        EXPECT_NE(html.find("<bdi class=\"answer\">" + shown + "</bdi> <span class=\"times\">× 1</span>"),
                  std::string::npos);
        // The sum the question set stands apart in the same way.
        EXPECT_NE(html.find("1 <bdi class=\"sum\">6 2/5 - 2 3/5</bdi>"), std::string::npos);
    }
}

TEST(ResultsReport, the_grid_counts_each_stages_slips_and_lists_the_wrong_answers) {
    // Four lessons: question 1's first stage slips with 8 twice and with 6 once, its second
    // stage is asked once, where the first was right. The file given twice counts once.
    const std::string record = record::header_line() +
                               question_line("a", "Ann", 1, {{"8", false}}) +
                               question_line("b", "Ben", 1, {{"8", false}}) +
                               question_line("c", "Cy", 1, {{"7", true}, {"3/5", false}}) +
                               question_line("d", "Di", 1, {{"6", false}}) +
                               question_line("d", "Di", 2, {{"11", true}, {"6/8", true}}) +
                               // a practice question is no lesson's question 1
                               question_line("p", "Di", 1, {{"99", false}}, true);
    const std::string html = report_of({record, record});
    auto cell = [&html](int question, int stage) {
        const std::string start = "data-question=\"" + std::to_string(question) + "\" data-stage=\"" +
                                  std::to_string(stage) + "\"";
        const auto at = html.find(start);
        if (at == std::string::npos) return std::string("none");
        const auto from = html.find('>', at) + 1;
        return html.substr(from, html.find('<', from) - from);
    };
    EXPECT_EQ(cell(1, 1), "3 of 4");
    EXPECT_EQ(cell(1, 2), "1 of 1");
    EXPECT_EQ(cell(2, 1), "0 of 1");
    EXPECT_EQ(cell(2, 2), "0 of 1");
    EXPECT_EQ(cell(1, 3), "none");
    EXPECT_NE(html.find("<bdi class=\"answer\">8</bdi> <span class=\"times\">× 2</span>, "
                        "<bdi class=\"answer\">6</bdi> <span class=\"times\">× 1</span>"),
              std::string::npos);
    EXPECT_EQ(html.find(">99<"), std::string::npos);
    // Each pupil's runs, as the summary counts them.
    EXPECT_NE(html.find("<td class=\"score\">0 of 1</td><td class=\"percent\">0%</td>"), std::string::npos);
}

TEST(RecordReadingPrograms, both_programs_report_and_the_lesson_summarises_files_and_folders) {
    TempFolder folder;
    fs::create_directory(folder.path / "class");
    std::ofstream(folder.path / "class" / "ann.csv", std::ios::binary)
        << record::header_line() + question_line("r1", "Ann", 1, {{"7", true}}) + end_line("r1", "Ann", 1, 1);
    std::ofstream(folder.path / "class" / "ben.csv", std::ios::binary)
        << record::header_line() + end_line("r2", "Ben", 0, 0);
    // Ann's run again, as a browser's download holds it.
    std::ofstream(folder.path / "download.csv", std::ios::binary)
        << record::header_line() + question_line("r1", "Ann", 1, {{"7", true}}) + end_line("r1", "Ann", 1, 1);
    const std::string q = "'" + folder.path.string();
    const std::string env = "FRACTIONS_LESSON_CLASS_FOLDER=" + q + "/class'";

    const auto summary = testing_support::run_lesson_program(
        "--results-summary " + q + "/class' " + q + "/download.csv'", env);
    EXPECT_EQ(summary.status, 0) << summary.error_output;
    EXPECT_EQ(summary.error_output, "");
    EXPECT_EQ(summary.output, "Ann\n" + columns + "  2026-12-22  09:00    1 of 1     100%  finished\n\nBen\n" +
                                  columns + "  2026-12-22  09:00    0 of 0        -  finished\n");
    // Without a file, the summary reads the class folder.
    EXPECT_EQ(testing_support::run_lesson_program("--results-summary", env).output, summary.output);

    for (const char* program : {LESSON, LESSON_REPLAY}) {
        SCOPED_TRACE(program);
        const std::string report = (folder.path / "report.html").string();
        fs::remove(report);
        // Under a umask that would let others read a new file.
        const std::string command = std::string("umask 022; '") + program + "' --output '" + report +
                                    "' --results-report -- " + q + "/class' " + q + "/download.csv'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        const std::string html = testing_support::file_text(report);
        EXPECT_NE(html.find("2 runs of 2 pupils."), std::string::npos);
        // Nothing else is left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 3);
        EXPECT_EQ(fs::status(report).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    struct Case {
        std::string arguments;
        int status;
        std::string error;  // the start of standard error
    };
    std::ofstream(folder.path / "torn.csv", std::ios::binary) << record::header_line() + "1,2026";
    const Case cases[] = {
        // A damaged row is told as every message is, by the program, then by its file.
        {"--results-summary " + q + "/torn.csv'", 0,
         "lesson: " + folder.path.string() + "/torn.csv: line 2 skipped: "},
        // The others are read all the same; the status says one was not.
        {"--results-summary " + q + "/class' " + q + "/none.csv'", 4,
         "lesson: cannot read the results file " + folder.path.string() + "/none.csv"},
        {"--results-report " + q + "/class' --output " + q + "/none/r.html'", 3,
         "lesson: cannot write the report " + folder.path.string() + "/none/r.html (No such file or directory)\n"},
        {"--output r.html", 2, "lesson: option '--output' is for '--results-report'"},
        {"--results-summary a.csv --results-report b.csv", 2,
         "lesson: options '--results-summary' and '--results-report' exclude each other"},
    };
    for (const auto& [arguments, status, error] : cases) {
        SCOPED_TRACE(arguments);
        const auto run = testing_support::run_lesson_program(arguments, env);
        EXPECT_EQ(run.status, status);
        EXPECT_TRUE(run.error_output.starts_with(error)) << run.error_output;
    }
}
