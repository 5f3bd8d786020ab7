// The teacher's results record as the replay tool keeps it with --results and a fixed clock:
// the rows of a run on each key path, what it does with a file it cannot write, and that
// nothing the pupil sees changes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record/results_clock.h"
#include "record/results_file.h"
#include "record/results_record.h"
#include "record/results_rows.h"
#include "support/answer_keys.h"
#include "support/python_csv.h"
#include "support/replay_run.h"
#include "support/temp_folder.h"

using testing_support::file_text;
using testing_support::keys_before_the_questions;
using testing_support::keys_for;
using testing_support::questions;
using testing_support::run_replay;

namespace {

namespace fs = std::filesystem;

// Runs the replay tool on prepared strings of key presses and compares the CSV file it leaves
// behind with expected rows. Key strings come from the answer-key helpers, run_recorded plays them
// into a results file in its own temporary folder, and record_lines splits that file for
// comparison. Because the clock is fixed, the time and run columns are the same on each run, so
// whole rows can be compared as text. One test drives the record classes directly, others start
// the programs through the shell to see several at once or to read their exit statuses. The option
// starts with a space so that it can be appended straight after a quoted path.
const std::string clock_option = " --clock 2026-12-22T10:00:00+01:00";
// 29 columns, and both kinds of row fill the same ones, leaving empty what does not apply. A new
// column shifts the runs of commas in the expected rows below as well as this text and the column
// count checked in the Python test.
const std::string header =
    "format,started,pupil,row,question,answer_1,stage_1,answer_2,stage_2,answer_3,stage_3,"
    "answer_4,stage_4,question_correct,ended,ended_at,questions_tried,questions_correct,percent,"
    "seconds,run,problem,seed,slips,second_tries,diagnosed,denominators,questions,skills";
// The run's name that --clock gives, in the `run` column of each of its rows.
const std::string run_name = "fixed-202612221000000100";
// The columns format 3 added, empty in a lesson's rows without a slip.
const std::string format_3_columns = ",,,,,,";

struct RecordedRun {
    testing_support::ReplayRun run;
    std::vector<std::string> lines;  // of the results file, each without its CR LF
};

// Single quotes keep the shell from splitting or expanding the path, so the path itself must not
// hold a single quote.
std::string quoted_path(const fs::path& path) { return "'" + path.string() + "'"; }

// The lines of a results file; each must end in CR LF.
std::vector<std::string> record_lines(const fs::path& file) {
    const std::string text = file_text(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb\r\n" the search finds 1 and then 4, start moves from 0 to 3 to 6, and the lines
    // are "a" and "b". A bare LF is no line end here and stays inside its line, where a comparison
    // will show it.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // Text left after the last CR LF is not returned as a line, so this check is what reports it.
    // An empty file passes and gives no lines.
    EXPECT_EQ(start, text.size()) << "the last line has no CR LF";
    return lines;
}

// The file is read while the folder is still in scope, and the lines are returned by value, so
// callers need no path. The caller's arguments must not name another results file.
RecordedRun run_recorded(const std::string& keys, const std::string& arguments) {
    testing_support::TempFolder folder;
    const fs::path file = folder.path / "results.csv";
    RecordedRun recorded{run_replay(keys, "--results " + quoted_path(file) + clock_option + " " +
                                              arguments),
                         {}};
    recorded.lines = record_lines(file);
    return recorded;
}

// Gives the keys for the first count questions answered right; -1 asks for no wrong stage. The
// last key is the one for the last question's closing pause, which some callers replace with ESC.
// The count must not exceed the number of questions.
std::string keys_up_to_question(std::size_t count) {
    std::string keys = keys_before_the_questions;
    for (std::size_t i = 0; i < count; ++i) keys += keys_for(questions[i], -1);
    return keys;
}

}  // namespace

TEST(ResultsRecord, the_all_right_path_has_a_row_per_question_and_an_end_row) {
    const auto recorded = run_recorded(testing_support::keys_all_right(), "--pupil Ann");
    // A run that failed would only give a confusing difference in rows, so the test stops here and
    // shows the tool's own error.
    ASSERT_EQ(recorded.run.status, 0) << recorded.run.error_output;
    const std::string run = "3,2026-12-22T10:00:00+01:00,Ann,";
    // Each question row ends with the run's name and the sum the question set.
    auto sum = [](const char* problem) { return ",,,,,,," + run_name + "," + problem + "," + format_3_columns; };
    // The whole list is compared, so an extra, missing or misplaced row fails too. Answer 4 is
    // empty where stage 2 already gives lowest terms: 6 2/5 - 2 3/5 borrows to 7, leaves 4/5 and 3
    // wholes, and is done, while 6/8 in question 2 still has to become 3/4.
    EXPECT_EQ(recorded.lines, (std::vector<std::string>{
        header,
        run + "question,1,7,right,4/5,right,3,right,,,yes" + sum("6 2/5 - 2 3/5"),
        run + "question,2,11,right,6/8,right,1,right,1 3/4,right,yes" + sum("5 3/8 - 3 5/8"),
        run + "question,3,17,right,10/12,right,2,right,2 5/6,right,yes" + sum("6 5/12 - 3 7/12"),
        run + "question,4,13,right,6/8,right,2,right,2 3/4,right,yes" + sum("4 5/8 - 1 7/8"),
        run + "question,5,7,right,3/5,right,4,right,,,yes" + sum("6 2/5 - 1 4/5"),
        run + "question,6,11,right,4/8,right,2,right,2 1/2,right,yes" + sum("5 3/8 - 2 7/8"),
        run + "question,7,7,right,2/6,right,2,right,2 1/3,right,yes" + sum("5 1/6 - 2 5/6"),
        run + "question,8,9,right,6/7,right,2,right,,,yes" + sum("4 2/7 - 1 3/7"),
        run + "question,9,13,right,6/10,right,2,right,2 3/5,right,yes" + sum("6 3/10 - 3 7/10"),
        run + "question,10,5,right,2/4,right,3,right,3 1/2,right,yes" + sum("6 1/4 - 2 3/4"),
        // The virtual waits of the whole lesson come to 105 s.
        run + "end,,,,,,,,,,,finished,show_score,10,10,100,105," + run_name + ",," + format_3_columns,
    }));
}

TEST(ResultsRecord, a_wrong_answer_at_each_stage_ends_the_questions_row_there_and_is_named) {
    // Question 2 has four stages; the wrong answer is the right one with a space after it,
    // which the lesson takes exactly and no slip gives.
    const std::string row = "3,2026-12-22T10:00:00+01:00,,question,2,";
    // Starts after question_correct: six empty cells that only an end row fills, then the run, the
    // sum and an empty seed. What follows it is the slips cell, written as stage:name.
    const std::string row_end = ",,,,,,," + run_name + ",5 3/8 - 3 5/8,,";
    // One question tried, none correct, 0 percent. Only the seconds differ between the four cases,
    // since a later wrong answer passes more of the lesson's waits.
    const std::string end = "3,2026-12-22T10:00:00+01:00,,end,,,,,,,,,,,finished,ask_question_2,1,0,0,";
    const std::string end_end = "," + run_name + ",," + format_3_columns;
    const std::vector<std::string> expected[] = {
        {row + "\"11 \",wrong,,,,,,,no" + row_end + "1:unknown,,,,,", end + "2" + end_end},
        {row + "11,right,\"6/8 \",wrong,,,,,no" + row_end + "2:unknown,,,,,", end + "8" + end_end},
        {row + "11,right,6/8,right,\"1 \",wrong,,,no" + row_end + "3:unknown,,,,,", end + "10" + end_end},
        {row + "11,right,6/8,right,1,right,\"1 3/4 \",wrong,no" + row_end + "4:unknown,,,,,",
         end + "11" + end_end},
    };
    // Stages count from 0 for keys_for but from 1 in the record: stage 2 here types "1 " as the
    // third answer and is recorded as 3:unknown.
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage + 1);
        const auto recorded = run_recorded(keys_for(questions[1], stage), "--screen ask_question_2");
        ASSERT_EQ(recorded.run.status, 0) << recorded.run.error_output;
        // Must hold before the header is skipped below: a header, the question's row and the end
        // row.
        ASSERT_EQ(recorded.lines.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(recorded.lines.begin() + 1, recorded.lines.end()),
                  expected[stage]);
    }
    // A wrong procedure's answer is named in the row, the screens unchanged: 5 3/8 - 3 5/8
    // borrowing ten gives 13; 2 wholes left is the borrowed whole not taken; 1 6/8 is equal
    // but not in lowest terms.
    const std::pair<std::string, std::string> named[] = {
        {"13\n", "1:borrowed-ten"},
        {"11\n6/8\n2\n", "3:whole-not-reduced"},
        {"11\n6/8\n1\n1 6/8\n", "4:not-lowest-terms"},
    };
    for (const auto& [answers, slips] : named) {
        const auto recorded = run_recorded(answers + "k", "--screen ask_question_2");
        ASSERT_EQ(recorded.lines.size(), 3u);
        // The sum and empty seed before the name and the empty cells after it pin the match to the
        // slips cell, and show that it holds this one slip and nothing else.
        EXPECT_NE(recorded.lines[1].find(",5 3/8 - 3 5/8,," + slips + ",,,,,"), std::string::npos)
            << recorded.lines[1];
    }
}

TEST(ResultsRecord, a_practice_set_fills_its_rows_slips_and_second_tries_and_what_repeats_it) {
    testing_support::TempFolder folder;
    const fs::path path = folder.path / "results.csv";
    {
        // The block ends before the file is read back, so the record and then the file are
        // destroyed first. The record is declared last because it is built on the other two and
        // has to go before them.
        record::AppendOnlyFile file(path.string(), record::header_line());
        const record::FixedClock clock("2026-12-22T10:00:00+01:00", [] { return 0LL; });
        record::ResultsRecord record(file, clock, "Ann");
        // Seed 7, denominators 4 to 9 and 10 questions, as the end row is checked to say below.
        // The set is started before its first screen.
        record.practice_set_started(7, 4, 9, 10);
        // 6 3/8 - 2 5/8: borrowing ten gives 13 (blanks around it do not count in practice),
        // then one more try; at stage 3, 4 is the borrowed whole not taken.
        record.screen_started({"ask_practice_question", 1, "6 3/8 - 2 5/8"});
        record.stage_judged(" 13", false);
        record.second_try_judged(1, "11", true);
        record.stage_judged("6/8", true);
        record.stage_judged("4", false);
        // Both second tries share one cell of the row, so this answer holds punctuation on
        // purpose: it must come back exactly as typed and not be taken for part of the cell's own
        // layout.
        record.second_try_judged(3, "5;%", false);
        // The question counts as wrong although the second try at stage 1 was right.
        record.question_marked(false);
        record.practice_set_diagnosed({"borrowed-ten"});
        record.screen_started({"ask_practice_question", 2, "5 1/7 - 2 4/7"});
        record.stage_judged("8", true);
        record.question_marked(true);
        // The diagnosis is given again in full after each question. borrowed-ten is passed twice,
        // yet the end row must name it once.
        record.practice_set_diagnosed({"borrowed-ten", "whole-not-reduced"});
        record.finish(0, toolkit::Leaving::not_left);
    }
    const auto lines = record_lines(path);
    ASSERT_EQ(lines.size(), 4u);
    // std::get throws if the line was read as another kind of row, so a wrong kind fails the test
    // here. The same goes for the two reads below.
    const auto first = std::get<record::QuestionRow>(record::read_row(lines[1]));
    EXPECT_EQ(first.kind, record::RowKind::practice);
    // The names are worked out from the answers alone. For 6 3/8 - 2 5/8, 3 + 10 = 13 stands where
    // 3 + 8 = 11 is right, and 6 - 2 = 4 where 6 - 1 - 2 = 3 is right.
    EXPECT_EQ(first.slips, (std::vector<record::Slip>{{1, "borrowed-ten"}, {3, "whole-not-reduced"}}));
    EXPECT_EQ(first.second_tries, (std::vector<record::SecondTry>{{1, "11", true}, {3, "5;%", false}}));
    const auto second = std::get<record::QuestionRow>(record::read_row(lines[2]));
    // The first question's slips and second tries must not be carried into the next row.
    EXPECT_TRUE(second.slips.empty());
    EXPECT_TRUE(second.second_tries.empty());
    const auto end = std::get<record::EndRow>(record::read_row(lines[3]));
    EXPECT_EQ(end.seed, 7u);
    EXPECT_EQ(end.denominators, std::make_pair(4, 9));
    EXPECT_EQ(end.questions, 10);
    EXPECT_EQ(end.diagnosed, (std::vector<std::string>{"borrowed-ten", "whole-not-reduced"}));
}

TEST(ResultsRecord, a_run_left_halfway_keeps_the_rows_so_far_and_says_where_it_ended) {
    struct Case {
        const char* what;
        std::string keys;
        std::size_t question_rows;
        std::string last_rows;  // the rows after the questions answered right, joined by "|"
    };
    const std::string run = "3,2026-12-22T10:00:00+01:00,Ann,";
    const std::string end_end = "," + run_name + ",," + format_3_columns;
    std::string escape_at_question_4 = keys_up_to_question(4);
    // The last key was the one that ends question 4's closing pause. With ESC there instead, the
    // question is already marked, so the end row counts 4 of 4.
    escape_at_question_4.back() = '\x1b';
    // The percentage is of the questions tried, and its cell stays empty when none was, as in
    // example 2. A question cut short keeps its judged stages in a row with question_correct empty
    // and is not counted: in the third case question 3 has a row, but the totals say 2 of 2.
    const Case cases[] = {
        {"ESC at question 4's closing pause", escape_at_question_4, 4,
         run + "end,,,,,,,,,,,escape,ask_question_4,4,4,100,58" + end_end},
        {"ESC at the third pause of example 2", "k" "k" "kkkkk" "kk\x1b", 0,
         run + "end,,,,,,,,,,,escape,show_example_2,0,0,,13" + end_end},
        // The keys end where question 3 asks for its third stage: its first two were right.
        {"keys ending inside question 3", keys_up_to_question(2) + "17\n10/12\n", 2,
         run + "question,3,17,right,10/12,right,,,,,,,,,,,," + run_name + ",6 5/12 - 3 7/12," + format_3_columns + "|" +
             run + "end,,,,,,,,,,,input-ended,ask_question_3,2,2,100,50" + end_end},
    };
    for (const auto& [what, keys, question_rows, last_rows] : cases) {
        SCOPED_TRACE(what);
        const auto recorded = run_recorded(keys, "--pupil Ann");
        ASSERT_EQ(recorded.run.status, 1) << recorded.run.error_output;
        // At least one row must follow the header and the finished questions; this also keeps the
        // indexing below within the list.
        ASSERT_GT(recorded.lines.size(), 1 + question_rows);
        for (std::size_t i = 1; i <= question_rows; ++i)
            EXPECT_TRUE(recorded.lines[i].starts_with(run + "question," + std::to_string(i) + ","))
                << recorded.lines[i];
        std::string rest;
        for (std::size_t i = 1 + question_rows; i < recorded.lines.size(); ++i)
            rest += (rest.empty() ? "" : "|") + recorded.lines[i];
        EXPECT_EQ(rest, last_rows);
    }
}

TEST(ResultsRecord, typed_answers_come_back_from_pythons_csv_reader_as_typed) {
    // The first answer of each question, all wrong; 41 characters is the most that fits from
    // column 40, where each numerator is typed.
    const std::vector<std::string> typed = {
        "a, b", "say \"7\"", "\"", ",", " 7", "7 ", "1  3/4", "x\"\"y",
        "1, \"2\", 3, \"4\", 5, \"6\", 7, \"8\", 9, 10 ,,,", "=1+1",
    };
    ASSERT_EQ(typed[8].size(), 41u);
    std::string keys = keys_before_the_questions;
    // A wrong first answer ends its question, so each needs only its text, Enter and one key for
    // the pause. The extra key added at the run below leaves the score screen.
    for (const auto& answer : typed) keys += answer + "\nk";
    testing_support::TempFolder folder;
    const fs::path file = folder.path / "results.csv";
    const auto run = run_replay(keys + "k", "--results " + quoted_path(file) + clock_option +
                                                " --pupil 'Zoë \"Z\", class 3'");
    ASSERT_EQ(run.status, 0) << run.error_output;
    // Reading with Python's csv module rather than record::read_row means that a quoting mistake
    // shared by the project's writer and reader cannot cancel itself out.
    const auto rows = testing_support::read_with_python_csv(file);
    ASSERT_EQ(rows.size(), 1 + typed.size() + 1);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE(typed[i]);
        // Commas or quotes that were not escaped would change the number of cells. Counting from
        // 0, cell 2 is the pupil, 5 the first answer and 6 its judgement.
        ASSERT_EQ(rows[1 + i].size(), 29u);
        EXPECT_EQ(rows[1 + i][2], "Zoë \"Z\", class 3");
        // A spreadsheet would run "=1+1"; the record keeps it behind a ' that shows instead.
        EXPECT_EQ(rows[1 + i][5], typed[i] == "=1+1" ? "'=1+1" : typed[i]);
        EXPECT_EQ(rows[1 + i][6], "wrong");
    }
}

TEST(ResultsRecord, runs_appending_to_one_file_at_once_keep_every_row_whole) {
    constexpr int runs = 6;
    testing_support::TempFolder folder;
    const fs::path file = folder.path / "results.csv";
    // The stream is a temporary, so the keys are flushed and the file closed at the end of this
    // statement, before any run opens it.
    std::ofstream(folder.path / "keys", std::ios::binary) << testing_support::keys_all_right();
    std::string command;
    for (int i = 0; i < runs; ++i)
        command += std::string("'") + LESSON_REPLAY + "' --results " + quoted_path(file) +
                   clock_option + " --pupil pupil" + std::to_string(i) + " < " +
                   quoted_path(folder.path / "keys") + " & ";
    // Each run was started in the background with &, and wait holds the shell until all have
    // ended. A plain wait returns 0 whatever the runs returned, so it is the row counts below that
    // show each run did its work.
    ASSERT_EQ(std::system((command + "wait").c_str()), 0);
    const auto lines = record_lines(file);
    // 6 runs of 10 question rows and an end row, with one header between them: 67 lines. A second
    // header, from two runs both finding the file new, would make it more.
    ASSERT_EQ(lines.size(), 1u + runs * 11);
    EXPECT_EQ(lines[0], header);
    std::map<std::string, int> rows_of;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Rows of different pupils may interleave in any order, so they are counted by pupil and
        // not compared in sequence. A line torn by another run's write would not read as either
        // kind of row.
        const auto row = record::read_row(lines[i]);
        if (const auto* question = std::get_if<record::QuestionRow>(&row))
            ++rows_of[question->pupil];
        else if (const auto* end = std::get_if<record::EndRow>(&row))
            ++rows_of[end->pupil];
        else
            ADD_FAILURE() << "not a whole row: " << lines[i];
    }
    // Looking up a pupil who has no rows gives 0, which fails the comparison.
    for (int i = 0; i < runs; ++i) EXPECT_EQ(rows_of["pupil" + std::to_string(i)], 11);
}

TEST(ResultsRecord, a_file_that_cannot_be_written_gives_one_warning_and_changes_nothing_else) {
    testing_support::TempFolder folder;
    std::ofstream(folder.path / "plain") << "a file, not a folder";
    const std::string keys = keys_before_the_questions + keys_for(questions[0], -1) + "\x1b";
    const auto without = run_replay(keys);
    ASSERT_EQ(without.status, 1);
    // Four ways to fail: the path is a folder, the device opens but each write reports a full
    // disk, the parent folder does not exist, and the parent is a plain file.
    for (const fs::path& path : {folder.path, fs::path("/dev/full"), folder.path / "missing" / "r.csv",
                                 folder.path / "plain" / "r.csv"}) {
        SCOPED_TRACE(path);
        const auto run = run_replay(keys, "--results " + quoted_path(path) + clock_option);
        EXPECT_EQ(run.status, without.status);
        EXPECT_EQ(run.trace, without.trace);
        // One line break means one warning, although the run has both a question row and an end
        // row to write.
        EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1)
            << run.error_output;
        EXPECT_NE(run.error_output.find("results file " + path.string()), std::string::npos)
            << run.error_output;
    }
}

TEST(ResultsRecord, the_trace_and_every_frame_are_the_same_with_or_without_it) {
    testing_support::TempFolder folder;
    const std::string keys = testing_support::keys_all_right();
    const auto without = run_replay(keys);
    const auto with = run_replay(keys, "--results " + quoted_path(folder.path / "r.csv") +
                                           clock_option + " --pupil Ann");
    ASSERT_EQ(with.status, 0) << with.error_output;
    EXPECT_EQ(with.trace, without.trace);
    EXPECT_EQ(with.error_output, "");
    std::size_t frames = 0;
    // This loop finds frames that are missing or differ in the recorded run; the count after it
    // finds frames that only the recorded run has.
    for (const auto& entry : fs::directory_iterator(without.folder / "frames")) {
        SCOPED_TRACE(entry.path().filename());
        ++frames;
        EXPECT_EQ(file_text(with.folder / "frames" / entry.path().filename()), file_text(entry.path()));
    }
    // Without a lower bound, an empty frames folder would let the loop above pass having compared
    // nothing.
    EXPECT_GT(frames, 100u);
    EXPECT_EQ(std::distance(fs::directory_iterator(with.folder / "frames"), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(frames));
}

TEST(ResultsRecord, three_pupils_in_a_row_are_each_shown_by_the_lessons_summary) {
    testing_support::TempFolder folder;
    const fs::path file = folder.path / "results.csv";
    struct Pupil {
        const char* name;
        const char* clock;
        std::string keys;
    };
    std::string escape_after_question_3 = keys_up_to_question(3);
    escape_after_question_3.back() = '\x1b';
    std::string two_wrong = keys_before_the_questions;
    // The first two questions go wrong at their first stage and the rest are right, which gives
    // the 8 of 10 in Ben's summary.
    for (std::size_t i = 0; i < questions.size(); ++i) two_wrong += keys_for(questions[i], i < 2 ? 0 : -1);
    const Pupil pupils[] = {
        {"Ann", "2026-12-22T09:00:00+01:00", testing_support::keys_all_right()},
        {"Ben", "2026-12-22T09:20:00+01:00", two_wrong + "k"},
        {"Zoë", "2026-12-22T09:40:00+01:00", escape_after_question_3},
    };
    for (const auto& pupil : pupils) {
        const auto run = run_replay(pupil.keys, "--results " + quoted_path(file) + " --clock " +
                                                    pupil.clock + " --pupil " + pupil.name);
        // Status 0 is a finished lesson and 1 one that was left, as Zoë's is; anything higher is
        // an error.
        ASSERT_LE(run.status, 1) << run.error_output;
    }
    const auto rows = testing_support::read_with_python_csv(file);
    // The header, eleven rows each for Ann and Ben, then three questions and an end row for Zoë:
    // 27.
    EXPECT_EQ(rows.size(), 1u + 11 + 11 + 3 + 1);

    const std::string command = std::string("'") + LESSON + "' --results-summary " +
                                quoted_path(file) + " > " + quoted_path(folder.path / "out") +
                                " 2> " + quoted_path(folder.path / "err");
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(file_text(folder.path / "err"), "");
    const std::string to_a_full_disk =
        std::string("'") + LESSON + "' --results-summary " + quoted_path(file) + " > /dev/full 2> " +
        quoted_path(folder.path / "err");
    // std::system returns a wait status, not the exit code, so it has to be taken apart with
    // WIFEXITED and WEXITSTATUS. The err file is overwritten by each command and must be checked
    // before the next one runs.
    const int full = std::system(to_a_full_disk.c_str());
    EXPECT_TRUE(WIFEXITED(full) && WEXITSTATUS(full) == 3) << "a summary lost to a full disk";
    EXPECT_EQ(file_text(folder.path / "err"),
              "lesson: cannot write to standard output: No space left on device\n");
    // A record that cannot be read has a status of its own: 1 would say that the pupil left.
    const std::string missing = std::string("'") + LESSON + "' --results-summary " +
                                quoted_path(folder.path / "none.csv") + " 2> " +
                                quoted_path(folder.path / "err");
    const int unreadable = std::system(missing.c_str());
    EXPECT_TRUE(WIFEXITED(unreadable) && WEXITSTATUS(unreadable) == 4) << "an unreadable record";
    EXPECT_TRUE(file_text(folder.path / "err").starts_with("lesson: cannot read the results file "))
        << file_text(folder.path / "err");
    // Only the first command wrote to out, so it still holds the full summary here. Zoë's 100% is
    // of the three questions she tried.
    EXPECT_EQ(file_text(folder.path / "out"),
              "Ann\n"
              "  date        time    correct  percent  how it ended\n"
              "  2026-12-22  09:00  10 of 10     100%  finished\n"
              "\n"
              "Ben\n"
              "  date        time    correct  percent  how it ended\n"
              "  2026-12-22  09:20   8 of 10      80%  finished\n"
              "\n"
              "Zoë\n"
              "  date        time    correct  percent  how it ended\n"
              "  2026-12-22  09:40    3 of 3     100%  left by ESC at question 3\n");
}

TEST(ResultsOptions, a_bad_pupil_or_clock_is_refused_with_status_2_by_both_programs) {
    // One character over the limit of 64.
    const std::string long_name(65, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"--pupil $'Ann\\tB'", "control character"},
        {"--pupil " + long_name, "longer than 64 characters"},
        {"--pupil $'\\xff'", "not UTF-8"},
    };
    for (const char* program : {LESSON, LESSON_REPLAY}) {
        for (const auto& [arguments, error] : cases) {
            SCOPED_TRACE(std::string(program) + " " + arguments);
            // The $'...' quoting in the cases belongs to bash, while std::system uses sh, hence
            // the inner bash. The backslash before ${PIPESTATUS[0]} keeps sh from expanding it, so
            // that bash does, and the command exits with the program's own status and not that of
            // the last command in the pipe.
            const std::string command = std::string("bash -c \"'") + program + "' " + arguments +
                                        " </dev/null 2>&1 | grep -q '" + error + "'; exit \\${PIPESTATUS[0]}\"";
            const int raw = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << raw;
        }
    }
    // This time has no UTC offset, unlike the +01:00 in clock_option, and is refused for it. The
    // message must quote the value as it was given.
    const auto run = run_replay("", "--clock 2026-12-22T10:00:00 --results /dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.error_output.find("2026-12-22T10:00:00"), std::string::npos);
}
