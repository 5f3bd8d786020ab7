// The replay tool's options: what it runs and records, the same from one run to the next, and
// the values it refuses with the names of its own options.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/replay_options.h"
#include "support/options_reading.h"

namespace {

// Keeps the outcome as a variant, options or error text, so the refusal test can look at the
// message itself. Both helpers pass the same program and option table, so what one test sees
// refused and another sees accepted comes from one set of rules.
std::variant<cli::ReplayOptions, std::string> read(const std::vector<std::string_view>& arguments) {
    return testing_support::read_options(cli::replay_program, &cli::replay_options, arguments);
}

// Gives the options without the variant, for command lines that are expected to be valid, so tests
// can go straight to the fields.
cli::ReplayOptions accepted(const std::vector<std::string_view>& arguments) {
    return testing_support::accepted_options(cli::replay_program, &cli::replay_options, arguments);
}

}  // namespace

TEST(ReplayOptions, keep_no_record_unasked_and_run_practice_set_1_unless_told) {
    // An empty list stands for a bare command line, so these are the defaults: empty strings for
    // paths, pupil and clock, a null screen and no practice.
    const auto plain = accepted({});
    EXPECT_EQ(plain.run.record.path, "");
    EXPECT_EQ(plain.run.record.pupil, "");
    EXPECT_EQ(plain.screen, nullptr);
    EXPECT_EQ(plain.clock, "");
    EXPECT_FALSE(plain.run.practice);

    const auto practice = accepted({"--practice", "--results", "r.csv", "--pupil", "Ann"});
    ASSERT_TRUE(practice.run.practice);
    // No --seed was given, so 1 is the default set. In the table below, --seed without --practice
    // is refused.
    EXPECT_EQ(practice.run.practice->seed, 1u);
    EXPECT_EQ(practice.run.record.path, "r.csv");
    EXPECT_EQ(practice.run.record.pupil, "Ann");

    const auto one = accepted({"--screen", "ask_question_3", "--clock", "2026-12-22T10:00:00+01:00",
                               "--trace", "t.txt", "--frames", "f"});
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(one.screen, nullptr);
    EXPECT_EQ(one.screen->facts.routine, "ask_question_3");
    EXPECT_EQ(one.clock, "2026-12-22T10:00:00+01:00");
    EXPECT_EQ(one.trace, "t.txt");
    EXPECT_EQ(one.frames, "f");
    EXPECT_TRUE(accepted({"--check-up"}).run.check_up);
}

TEST(ReplayOptions, refuse_what_cannot_run_naming_the_replay_tools_own_options) {
    // Each row pairs the arguments with the whole message. Where several options clash, the row
    // also fixes which complaint wins: with --results-report, --practice and --screen together,
    // the clash of the last two is reported.
    const std::pair<std::vector<std::string_view>, std::string> refused[] = {
        {{"--screen", "show_nothing"}, "no screen routine 'show_nothing'"},
        {{"--clock", "10:00"}, "'10:00' is no time like 2026-12-22T10:00:00+01:00"},
        {{"--practice", "--screen", "show_title"}, "'--practice' and '--screen' exclude each other"},
        {{"--check-up", "--screen", "show_title"}, "'--check-up' goes with neither '--practice' nor '--screen'"},
        {{"--check-up", "--practice"}, "'--check-up' goes with neither '--practice' nor '--screen'"},
        {{"--seed", "3"}, "option '--seed' needs '--practice'"},
        {{"--output", "r.html"}, "option '--output' is for '--results-report'"},
        // A report asked for beside a contradiction is refused too, as the lesson refuses it.
        {{"--results-report", "r.csv", "--practice", "--screen", "show_title"},
         "'--practice' and '--screen' exclude each other"},
    };
    for (const auto& [arguments, error] : refused) {
        const auto result = read(arguments);
        // std::get throws when the variant holds options instead, so a wrongly accepted row has to
        // end the test here, with the expected message shown.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << error;
        EXPECT_EQ(std::get<std::string>(result), error);
    }
}
