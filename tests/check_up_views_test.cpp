// What the teacher reads of check-ups: the summary's table of each pupil's check-ups with the
// skills of the first beside the last, and the report's tables of them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "record/results_report.h"
#include "record/results_rows.h"
#include "record/results_summary.h"

namespace {

// A check-up of `pupil` started at `started`: one item row, then an end row with `skills`
// (none: left before its end).
std::string check_up(const std::string& pupil, const std::string& started, const std::string& run,
                     std::vector<double> skills) {
    // Both rows carry the same start, pupil and run, which ties them together as one check-up.
    record::QuestionRow item;
    item.started = started;
    item.pupil = pupil;
    item.run = run;
    item.kind = record::RowKind::check_up;
    item.question = 1;
    item.problem = "5/3 - 3/4";
    item.stages[0] = record::Stage{"11/12", true};
    item.counted_correct = true;
    record::EndRow end;
    end.started = started;
    end.pupil = pupil;
    end.run = run;
    // Whether `skills` is empty settles the whole end row: empty gives ESC at the item with 1 of 1
    // right, otherwise a finished check-up with 12 of 20. The 12 is a set figure and is not
    // counted from the item row.
    end.how = skills.empty() ? record::HowEnded::escape : record::HowEnded::finished;
    end.screen = skills.empty() ? "ask_check_up_item" : "show_check_up_end";
    end.tried = skills.empty() ? 1 : 20;
    end.correct = skills.empty() ? 1 : 12;
    // Moved last, since the lines above still ask whether `skills` is empty and a moved-from
    // vector gives no dependable answer.
    end.skills = std::move(skills);
    return record::row_line(item) + record::row_line(end);
}

const std::vector<double> before = {0.95, 0.9, 0.5, 0.1, 0.05, 0.85, 0.99, 0.15};
const std::vector<double> after = {0.99, 0.95, 0.85, 0.9, 0.81, 0.9, 1.0, 0.5};

// The runs differ in their 32-character names, which keeps one pupil's check-ups apart. The one
// without skills stands between the two others, so it is neither the first nor the last.
std::string two_check_ups_and_one_left() {
    return record::header_line() +
           check_up("Ann", "2026-12-22T09:00:00+01:00", std::string(32, 'a'), before) +
           check_up("Ann", "2026-12-22T10:00:00+01:00", std::string(32, 'b'), {}) +
           check_up("Ann", "2026-12-23T09:00:00+01:00", std::string(32, 'c'), after);
}

}  // namespace

// The check-up left halfway is listed with its own count, but the skill columns are dated by the
// finished ones on either side of it. Borrowing from the whole number, for example, goes from
// 0.05, "not yet", to 0.81, "has it".
TEST(CheckUpSummary, lists_the_check_ups_apart_with_the_first_skills_beside_the_last) {
    std::istringstream file(two_check_ups_and_one_left());
    std::ostringstream table;
    std::string notes;
    record::write_results_summary(file, "results.csv", table,
                                  [&notes](const std::string& note) { notes += note + "\n"; });
    // The reader reports through the callback; an empty string shows that it had nothing to say
    // about these rows.
    EXPECT_EQ(notes, "");
    EXPECT_EQ(table.str(),
              "Ann: check-ups\n"
              "  date        time    correct  how it ended\n"
              "  2026-12-22  09:00  12 of 20  finished\n"
              "  2026-12-22  10:00    1 of 1  left by ESC at the check up item\n"
              "  2026-12-23  09:00  12 of 20  finished\n"
              "  skill                         before 2026-12-22  after 2026-12-23\n"
              "  whole number to fraction      has it             has it\n"
              "  separate whole from fraction  has it             has it\n"
              "  simplify before subtracting   unclear            has it\n"
              "  find a common denominator     not yet            has it\n"
              "  borrow from the whole number  not yet            has it\n"
              "  column borrowing              has it             has it\n"
              "  subtract numerators           has it             has it\n"
              "  reduce the answer             not yet            unclear\n");
}

// Ben has a single check-up, which counts as his first and as his last. Finding a common
// denominator is 0.1 and then 0.9 for Ann and 0.9 for Ben, so the class goes from one of two, 50%,
// to two of two, 100%.
TEST(CheckUpReport, shows_each_pupils_skills_and_the_classs_shares_at_the_first_and_last) {
    record::ResultsReport report;
    std::istringstream file(two_check_ups_and_one_left() +
                            check_up("Ben", "2026-12-22T09:30:00+01:00", std::string(32, 'd'), after));
    std::ostringstream html;
    // Any note on reading makes the test fail, with the note as its message.
    report.runs().read(file, "results.csv", [](const std::string& note) { ADD_FAILURE() << note; });
    report.write(html);
    const std::string page = html.str();
    EXPECT_NE(page.find("<th>before, 2026-12-22</th><th>after, 2026-12-23</th>"), std::string::npos);
    // Ann has "find a common denominator" at her last check-up only, Ben at his one.
    EXPECT_NE(page.find("<tr><th>find a common denominator</th><td class=\"percent\">50%</td>"
                        "<td class=\"percent\">100%</td>"),
              std::string::npos)
        << page;
    // The page gives the probability beside the wording; 0.50 is Ann's third skill at first and
    // the last skill of both pupils at the end.
    EXPECT_NE(page.find("unclear <span class=\"probability\">0.50</span>"), std::string::npos);
}
