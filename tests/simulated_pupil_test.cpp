// A simulated pupil plays whole practice sets through the replay tool, as a child at the
// keyboard would: it reads each question's sum off the screen (the trace), works every stage
// itself and follows a wrong procedure of its own wherever that gives another answer. What
// the record then says of it (the slips named, the second tries, the diagnosis at the end) is
// held to what the pupil did; none of the lesson's slip code is used to decide either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "record/results_rows.h"
#include "support/replay_run.h"
#include "support/temp_folder.h"

namespace {

// W n/d - w m/d as the pupil reads it off the screen.
struct Sum {
    int whole = 0, numerator = 0, subtrahend_whole = 0, subtrahend_numerator = 0, denominator = 0;
};

std::string over(int numerator, int denominator) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

// The pupil's own working: borrow a whole, take the fractions, take the wholes, simplify.
std::string right_answer(const Sum& sum, int stage) {
    const int borrowed = sum.numerator + sum.denominator;
    const int left = borrowed - sum.subtrahend_numerator;
    const int wholes = sum.whole - 1 - sum.subtrahend_whole;
    switch (stage) {
    case 1: return std::to_string(borrowed);
    case 2: return over(left, sum.denominator);
    case 3: return std::to_string(wholes);
    }
    const int common = std::gcd(left, sum.denominator);
    return std::to_string(wholes) + " " + over(left / common, sum.denominator / common);
}

// A wrong procedure: its name as a teacher would look for it, its stage, and what it gives.
struct WrongProcedure {
    const char* name;
    int stage;
    std::string (*gives)(const Sum&);
};

const WrongProcedure borrowing_ten{"borrowed-ten", 1,
                                   [](const Sum& s) { return std::to_string(s.numerator + 10); }};
const WrongProcedure smaller_from_larger{
    "smaller-from-larger", 2,
    [](const Sum& s) { return over(s.subtrahend_numerator - s.numerator, s.denominator); }};
const WrongProcedure keeping_the_borrowed_whole{
    "whole-not-reduced", 3, [](const Sum& s) { return std::to_string(s.whole - s.subtrahend_whole); }};

bool gives_another_answer(const WrongProcedure& procedure, const Sum& sum) {
    return procedure.gives(sum) != right_answer(sum, procedure.stage);
}

// What the screen asks for when the keys run out.
struct Asked {
    std::size_t question = 0;  // the trace line where its screen was cleared
    int stage = 0;
    Sum sum;
};

struct Text {
    int x = 0, y = 0;
    std::string text;
};

std::optional<Text> drawn_text(const std::string& line) {
    Text drawn;
    char text[128];
    if (std::sscanf(line.c_str(), "outtextxy %d %d \"%127[^\"]\"", &drawn.x, &drawn.y, text) != 3)
        return std::nullopt;
    drawn.text = text;
    return drawn;
}

bool is_number(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The stage a prompt asks for: "numerator", "What is A/D - B/D?", "What is X - Y?", and the
// mixed number at the last.
int stage_of_prompt(const std::string& prompt) {
    if (prompt.find("numerator") != std::string::npos) return 1;
    if (prompt.find("MIXED NUMBER") != std::string::npos || prompt.find("lowest terms") != std::string::npos)
        return 4;
    if (prompt.rfind("What is ", 0) == 0 && prompt.find(" - ") != std::string::npos)
        return prompt.find('/') != std::string::npos ? 2 : 3;
    return 0;
}

// An answer is wanted when the cursor was placed last; otherwise a key at a pause. The sum
// stands at the left of the question's picture, as on the lesson's own questions: the wholes
// in the large numerals, each fraction beside its whole.
std::variant<Asked, std::monostate> what_is_asked(const std::vector<std::string>& trace) {
    std::size_t last = trace.size();
    while (last > 0 && (trace[last - 1] == "closegraph" || trace[last - 1].rfind("exit ", 0) == 0 ||
                        trace[last - 1] == "clearviewport"))
        --last;
    if (last == 0 || trace[last - 1].rfind("gotoxy ", 0) != 0) return std::monostate{};
    Asked asked;
    for (std::size_t line = last; line-- > 0;)
        if (trace[line] == "clearviewport") {
            asked.question = line + 1;
            break;
        }
    std::vector<Text> upper, lower;
    for (std::size_t line = asked.question; line < last; ++line) {
        const auto drawn = drawn_text(trace[line]);
        if (!drawn) continue;
        if (drawn->x == 0 && drawn->y == 0 && stage_of_prompt(drawn->text) > 0)
            asked.stage = stage_of_prompt(drawn->text);
        if (drawn->x < 240 || drawn->x >= 320 || !is_number(drawn->text)) continue;
        (drawn->y < 160 ? upper : lower).push_back(*drawn);
    }
    // Of each row the whole stands furthest left, then the numerator over the denominator
    // (a number of two digits a little to the left of one digit).
    const auto read_row = [](std::vector<Text> row, int& whole, int& numerator, int& denominator) {
        EXPECT_EQ(row.size(), 3u);
        if (row.size() != 3) return;
        std::sort(row.begin(), row.end(), [](const Text& a, const Text& b) { return a.x < b.x; });
        std::sort(row.begin() + 1, row.end(), [](const Text& a, const Text& b) { return a.y < b.y; });
        whole = std::stoi(row[0].text);
        numerator = std::stoi(row[1].text);
        denominator = std::stoi(row[2].text);
    };
    int second_denominator = 0;
    read_row(upper, asked.sum.whole, asked.sum.numerator, asked.sum.denominator);
    read_row(lower, asked.sum.subtrahend_whole, asked.sum.subtrahend_numerator, second_denominator);
    EXPECT_EQ(asked.sum.denominator, second_denominator);
    EXPECT_GT(asked.stage, 0) << "no prompt read before line " << last;
    return asked;
}

// A pupil: the answer it types to what is asked, and whether this is the stage's second try.
using Pupil = std::function<std::string(const Asked&, bool second_try)>;

struct PlayedSet {
    std::vector<record::QuestionRow> rows;
    record::EndRow end;
};

// The set of seed `seed` played to its end by `pupil`: each run of the replay tool stops
// where the keys run out, and the pupil answers what the screen then asks.
PlayedSet play(std::uint32_t seed, const Pupil& pupil) {
    const std::string set = "--practice --questions 10 --seed " + std::to_string(seed);
    std::string keys;
    std::map<std::pair<std::size_t, int>, int> tries;  // by question and stage
    testing_support::ReplayOutput trace_only;
    trace_only.framed = false;
    for (int step = 0;; ++step) {
        const auto run = testing_support::run_replay(keys, set, trace_only);
        if (run.status == 0) break;
        EXPECT_EQ(run.status, 1) << run.error_output;
        if (run.status != 1 || step > 400) return {};
        const auto asked = what_is_asked(run.trace);
        if (std::holds_alternative<std::monostate>(asked)) {
            keys += 'k';
            continue;
        }
        const Asked& answer_to = std::get<Asked>(asked);
        int& typed = tries[{answer_to.question, answer_to.stage}];
        keys += pupil(answer_to, typed > 0) + "\n";
        ++typed;
    }
    testing_support::TempFolder folder;
    const std::string file = (folder.path / "results.csv").string();
    testing_support::ReplayOutput nothing;
    nothing.framed = nothing.traced = false;
    const auto recorded = testing_support::run_replay(
        keys, set + " --clock 2026-12-22T10:00:00+01:00 --results '" + file + "'", nothing);
    EXPECT_EQ(recorded.status, 0) << recorded.error_output;
    PlayedSet played;
    const std::string record = testing_support::file_text(file);
    for (std::size_t start = 0, end; (end = record.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const auto row = record::read_row(std::string_view(record).substr(start, end - start));
        if (const auto* question = std::get_if<record::QuestionRow>(&row)) played.rows.push_back(*question);
        if (const auto* ended = std::get_if<record::EndRow>(&row)) played.end = *ended;
    }
    EXPECT_EQ(played.rows.size(), 10u);
    return played;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool names_slip(const record::QuestionRow& row, const WrongProcedure& procedure) {
    return std::find(row.slips.begin(), row.slips.end(), record::Slip{procedure.stage, procedure.name}) !=
           row.slips.end();
}

const std::uint32_t seeds[] = {1, 2, 3};

TEST(SimulatedPupil, who_keeps_a_slip_has_it_named_each_time_given_a_second_try_and_diagnosed) {
    for (const WrongProcedure& procedure : {borrowing_ten, smaller_from_larger, keeping_the_borrowed_whole}) {
        for (const std::uint32_t seed : seeds) {
            SCOPED_TRACE(std::string(procedure.name) + ", seed " + std::to_string(seed));
            std::set<std::size_t> slipped_on;
            const PlayedSet played = play(seed, [&](const Asked& asked, bool) {
                if (asked.stage != procedure.stage || !gives_another_answer(procedure, asked.sum))
                    return right_answer(asked.sum, asked.stage);
                slipped_on.insert(asked.question);
                return procedure.gives(asked.sum);  // the second try too
            });
            EXPECT_TRUE(has(played.end.diagnosed, procedure.name)) << played.end.diagnosed.size();
            // Drilled: once suspected, every question shows it.
            EXPECT_GE(slipped_on.size(), 9u);
            int named = 0;
            for (const record::QuestionRow& row : played.rows) {
                if (!names_slip(row, procedure)) continue;
                ++named;
                EXPECT_EQ(row.counted_correct, false) << row.problem;
                ASSERT_EQ(row.second_tries.size(), 1u) << row.problem;
                EXPECT_EQ(row.second_tries[0].stage, procedure.stage);
                EXPECT_FALSE(row.second_tries[0].right);
            }
            EXPECT_EQ(named, static_cast<int>(slipped_on.size()));
        }
    }
}

TEST(SimulatedPupil, who_slips_on_two_questions_and_then_answers_right_has_the_slip_cleared) {
    for (const WrongProcedure& procedure : {borrowing_ten, keeping_the_borrowed_whole}) {
        for (const std::uint32_t seed : seeds) {
            SCOPED_TRACE(std::string(procedure.name) + ", seed " + std::to_string(seed));
            std::set<std::size_t> slipped_on;
            const PlayedSet played = play(seed, [&](const Asked& asked, bool second_try) {
                const bool slips = asked.stage == procedure.stage && !second_try &&
                                   gives_another_answer(procedure, asked.sum) && slipped_on.size() < 2;
                if (!slips) return right_answer(asked.sum, asked.stage);
                slipped_on.insert(asked.question);
                return procedure.gives(asked.sum);
            });
            EXPECT_EQ(slipped_on.size(), 2u);
            int named = 0;
            for (const record::QuestionRow& row : played.rows) {
                if (!names_slip(row, procedure)) continue;
                ++named;
                // The one more try right: the question stays wrong, the stages go on.
                ASSERT_EQ(row.second_tries.size(), 1u);
                EXPECT_TRUE(row.second_tries[0].right);
                EXPECT_EQ(row.counted_correct, false);
            }
            EXPECT_EQ(named, 2);
            EXPECT_FALSE(has(played.end.diagnosed, procedure.name));
            EXPECT_EQ(played.end.correct, 8);
        }
    }
}

TEST(SimulatedPupil, who_answers_every_stage_right_meets_eight_denominators_two_of_them_from_10_to_12) {
    const PlayedSet played = play(5, [](const Asked& asked, bool) { return right_answer(asked.sum, asked.stage); });
    std::set<int> denominators;
    for (const record::QuestionRow& row : played.rows) {
        denominators.insert(std::stoi(row.problem.substr(row.problem.rfind('/') + 1)));
        EXPECT_TRUE(row.slips.empty()) << row.problem;
    }
    EXPECT_GE(denominators.size(), 8u);
    EXPECT_GE(std::count_if(denominators.begin(), denominators.end(), [](int d) { return d >= 10; }), 2);
    EXPECT_EQ(played.end.correct, 10);
}

TEST(SimulatedPupil, who_types_random_digits_at_one_answer_in_ten_has_nothing_diagnosed) {
    int random_answers = 0;
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::minstd_rand digits(seed);  // the same stream everywhere
        const PlayedSet played = play(seed, [&](const Asked& asked, bool) {
            if (digits() % 10 != 0) return right_answer(asked.sum, asked.stage);
            ++random_answers;
            return std::to_string(digits() % 100);
        });
        EXPECT_TRUE(played.end.diagnosed.empty()) << played.end.diagnosed[0];
        EXPECT_EQ(played.end.denominators, std::make_pair(3, 12));
        EXPECT_EQ(played.end.questions, 10);
        EXPECT_EQ(played.end.seed, seed);
    }
    EXPECT_GE(random_answers, 4);
}

}  // namespace
