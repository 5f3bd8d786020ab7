// The check-up run whole by the replay tool: its record (a row an item, the skills in the end
// row), leaving halfway, its options on both programs, and what its screens show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "checkup/checkup_items.h"
#include "checkup/skill_model.h"
#include "record/results_rows.h"
#include "support/replay_run.h"
#include "support/temp_folder.h"

namespace {

// Starts with a blank because it is appended directly to the other options. A fixed time keeps the
// record from depending on when the test runs.
const std::string clock_option = " --clock 2026-12-22T10:00:00+01:00";

// The right answer to each item, in forms the marking takes.
const std::array<const char*, 20> right_answers = {
    "11/12", "3/8", "13/18", "0", "1 1/5", "2/7", "4/5", "0", "1 7/8", "1 3/4",
    "1", "5/4", "13/24", "2/5", "1 2/3", "3 1/7", "4 4/5", "1 3/10", "5/3", "1 2/3"};

// The keys of a check-up with `answers` typed in turn: a key at the card, then each answer
// and a key at its pause, and a key at the closing card.
std::string keys_for(const std::vector<std::string>& answers) {
    // For the single answer "7" this gives "k", "7", a newline, "k" and "k".
    std::string keys = "k";
    for (const std::string& answer : answers) keys += answer + "\nk";
    return keys + "k";
}

// Drops a carriage return at the end of a line, so that records with either kind of line ending
// compare alike. A newline at the very end adds no empty line, which the row counts in the tests
// rely on.
std::vector<std::string> record_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Holds the output of the replay tool and the record it wrote, so that a test can check both after
// the folder is out of scope.
struct CheckUpRun {
    testing_support::ReplayRun run;
    std::vector<std::string> lines;  // the record's, the header first
};

// Plays `keys` through a check-up that records into a fresh folder. The file is read into `lines`
// while the folder object still exists; nothing in the result refers to the file afterwards.
CheckUpRun run_check_up(const std::string& keys) {
    testing_support::TempFolder folder;
    const auto file = folder.path / "results.csv";
    CheckUpRun result{testing_support::run_replay(
                          keys, "--check-up --results '" + file.string() + "'" + clock_option),
                      {}};
    result.lines = record_lines(testing_support::file_text(file));
    return result;
}

}  // namespace

TEST(CheckUpRun, each_item_is_a_row_and_the_end_row_holds_the_models_skills_for_the_marks) {
    // Every third item wrong, the others right in one form or another.
    std::vector<std::string> answers;
    std::array<bool, checkup::check_up_item_count> marks{};
    for (int item = 0; item < 20; ++item) {
        // Counted from 0, items 1, 4, 7, 10, 13, 16 and 19 are wrong, which leaves 13 right. "7"
        // is the value of none of the items.
        marks[item] = item % 3 != 1;
        answers.push_back(marks[item] ? right_answers[item] : "7");
    }
    const auto checked = run_check_up(keys_for(answers));
    ASSERT_EQ(checked.run.status, 0) << checked.run.error_output;
    // The header, twenty item rows and the end row. This must hold before the rows are indexed
    // below.
    ASSERT_EQ(checked.lines.size(), 1u + 20u + 1u);

    int right = 0;
    for (int item = 0; item < 20; ++item) {
        SCOPED_TRACE(item + 1);
        const auto row = record::read_row(checked.lines[1 + item]);
        ASSERT_TRUE(std::holds_alternative<record::QuestionRow>(row)) << checked.lines[1 + item];
        const auto& question = std::get<record::QuestionRow>(row);
        const auto& expected = checkup::check_up_items()[item];
        EXPECT_EQ(question.kind, record::RowKind::check_up);
        EXPECT_EQ(question.question, item + 1);
        EXPECT_EQ(question.problem, expected.minuend + " - " + expected.subtrahend);
        // Asserted, not expected, because the next lines read through the optional. An item has a
        // single answer, so the second stage must be empty.
        ASSERT_TRUE(question.stages[0]);
        EXPECT_EQ(question.stages[0]->answer, answers[item]);
        EXPECT_EQ(question.stages[0]->right, marks[item]);
        EXPECT_FALSE(question.stages[1]);
        EXPECT_EQ(question.counted_correct, marks[item]);
        // A mark adds 1 or 0; the sum is compared with the end row's count below.
        right += marks[item];
    }
    const auto end = record::read_row(checked.lines.back());
    ASSERT_TRUE(std::holds_alternative<record::EndRow>(end)) << checked.lines.back();
    const auto& finished = std::get<record::EndRow>(end);
    EXPECT_EQ(finished.how, record::HowEnded::finished);
    EXPECT_EQ(finished.tried, 20);
    EXPECT_EQ(finished.correct, right);

    std::string skills;
    // Builds the text the end row should close with: each probability to two decimals, with blanks
    // between, as in "0.95 0.90". A value from 0 to 1 takes four characters and the terminator, so
    // it fits the buffer.
    for (const double skill : checkup::skill_probabilities(marks)) {
        char two_decimals[8];
        std::snprintf(two_decimals, sizeof two_decimals, "%.2f", skill);
        skills += (skills.empty() ? "" : " ") + std::string(two_decimals);
    }
    // The comma in front makes the match cover the whole last field; without it a longer list
    // ending in the same numbers would pass.
    EXPECT_TRUE(checked.lines.back().ends_with("," + skills)) << checked.lines.back();
}

TEST(CheckUpRun, a_check_up_left_halfway_keeps_its_rows_and_has_no_skills) {
    const std::vector<std::string> three(right_answers.begin(), right_answers.begin() + 3);
    std::string keys = keys_for(three);
    // What is left ends with the newline after "13/18", so the ESC added below arrives at the
    // pause of the third item, whose row is expected in the record already.
    keys.resize(keys.size() - 2);  // the last item's pause and the closing card
    const auto left = run_check_up(keys + "\x1b");
    // A check-up left by ESC ends with status 1, where a finished one ends with 0 and refused
    // options with 2.
    EXPECT_EQ(left.run.status, 1);
    ASSERT_EQ(left.lines.size(), 1u + 3u + 1u);
    const auto end = record::read_row(left.lines.back());
    ASSERT_TRUE(std::holds_alternative<record::EndRow>(end)) << left.lines.back();
    EXPECT_EQ(std::get<record::EndRow>(end).how, record::HowEnded::escape);
    EXPECT_EQ(std::get<record::EndRow>(end).screen, "ask_check_up_item");
    EXPECT_TRUE(std::get<record::EndRow>(end).skills.empty());
}

// Each pair of options must be turned down with a message. No keys are supplied, as no screen
// should get to ask for one.
TEST(CheckUpRun, goes_with_neither_a_practice_set_nor_a_chosen_screen) {
    for (const char* arguments : {"--check-up --practice", "--check-up --screen show_title"}) {
        SCOPED_TRACE(arguments);
        const auto refused = testing_support::run_replay("", arguments);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.error_output.find("'--check-up' goes with neither"), std::string::npos)
            << refused.error_output;
    }
}

TEST(CheckUpRun, an_item_shows_its_number_its_sum_and_the_prompt_but_no_mark) {
    // One answer of twenty does not finish the check-up, so the exit status is not looked at here.
    // "7" is wrong for this item, so a mark would have a reason to appear.
    const auto checked = run_check_up(keys_for({"7"}));
    const auto& run = checked.run;
    const auto items = run.lines_starting("outtextxy 250 40 \"Question 1 of 20\"");
    ASSERT_EQ(items.size(), 1u);
    const auto pauses = run.lines_starting("outtextxy 75 450 ");
    // Other screens may write at the same place, so the first such line after the item's heading
    // is taken. The two positions enclose what this item draws.
    const auto pause = std::find_if(pauses.begin(), pauses.end(), [&](auto at) { return at > items[0]; });
    ASSERT_NE(pause, pauses.end());
    EXPECT_EQ(run.count_lines_between("outtextxy 0 0 \"What is the answer?\"", items[0], *pause), 1u);
    // 5/3 - 3/4, the fractions alone; and no mark anywhere in the run.
    for (const char* label : {"outtextxy 292 98 \"5\"", "outtextxy 292 130 \"3\"",
                              "outtextxy 292 202 \"3\"", "outtextxy 292 237 \"4\""})
        EXPECT_EQ(run.count_lines_between(label, items[0], *pause), 1u) << label;
    // Counted over the whole run, not only between the two positions, so that a mark drawn after
    // the pause is caught too.
    for (const char* mark : {"outtextxy 210 380 \"CORRECT\"", "outtextxy 500 100 \"NO!\"",
                             "outtextxy 460 140 \"WRONG\""})
        EXPECT_EQ(run.count_lines_starting(mark), 0u) << mark;
}
