// A practice set: its order (easy first, up after right answers, back after a slip, the
// slipped kind again soon, no repeats, the denominators kept to and spread), its options on
// both programs, and a whole set run by the replay tool with its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "cli/practice_options.h"
#include "lesson/practice_order.h"
#include "record/results_rows.h"
#include "support/replay_run.h"
#include "support/temp_folder.h"

namespace {

using lesson::PracticeOrder;

// The set a pupil gets whose marks are `marks` in turn (right after the last given), with
// the slips `watched` all along.
std::vector<MixedSubtraction> set_for(std::uint32_t seed, const std::vector<bool>& marks,
                                      lesson::DenominatorRange range = {}, int wanted = 50,
                                      const std::vector<std::string>& watched = {}) {
    // length() can be less than `wanted` when the range holds too few questions, so the loop runs
    // on the length and not on `wanted`.
    PracticeOrder order(seed, range, wanted);
    std::vector<MixedSubtraction> set;
    // Empty for the first question, which has no mark before it. From then on each call to next()
    // is told how the question just before it went.
    std::optional<bool> last;
    for (int i = 0; i < order.length(); ++i) {
        set.push_back(order.next(last, watched));
        // The mark for question i is set after that question is drawn, so it can sway question i +
        // 1 at the earliest. Past the end of `marks` every answer counts as right, so an empty
        // list means a pupil who never slips.
        last = i < static_cast<int>(marks.size()) ? marks[i] : true;
    }
    return set;
}

std::vector<bool> every_third_wrong(int count) {
    std::vector<bool> marks;
    // Wrong at indexes 2, 5, 8 and so on, counted from 0: the third, sixth and ninth questions.
    for (int i = 0; i < count; ++i) marks.push_back(i % 3 != 2);
    return marks;
}

bool same_kind(const MixedSubtraction& a, const MixedSubtraction& b) {
    // A kind is a denominator together with whether the answer reduces. The whole numbers play no
    // part, so two sums in eighths that both reduce are of one kind.
    return a.denominator == b.denominator && has_simplified_answer(a) == has_simplified_answer(b);
}

TEST(PracticeOrder, depends_only_on_the_seed_and_the_marks_so_far) {
    const auto marks = every_third_wrong(50);
    EXPECT_EQ(set_for(7, marks), set_for(7, marks));
    EXPECT_NE(set_for(7, marks), set_for(8, marks));
    // A different mark changes nothing before it.
    auto other = marks;
    // Index 20 is one of the wrong marks (20 % 3 is 2), so this turns a slip into a right answer.
    other[20] = !other[20];
    const auto first = set_for(7, marks), second = set_for(7, other);
    // Questions 0 to 20 are 21 in all, and question 20 was drawn before its own mark was known.
    // The first that may differ is question 21, and the check after this one makes sure that some
    // question does.
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 21, second.begin()));
    EXPECT_NE(first, second);
}

TEST(PracticeOrder, starts_easy_climbs_after_right_answers_and_steps_back_after_a_slip) {
    for (std::uint32_t seed : {0u, 1u, 99u, 4294967295u}) {
        // No marks given, so each answer is right and the climb is undisturbed.
        const auto right = set_for(seed, {});
        EXPECT_EQ(right[0].denominator, 3);
        EXPECT_FALSE(has_simplified_answer(right[0]));
        for (int i = 1; i < 8; ++i)
            EXPECT_GE(right[i].denominator, right[i - 1].denominator) << "seed " << seed << " question " << i;
        // The loop above would also pass if the denominator stayed at 3 throughout; this makes
        // sure it has risen by the eighth question.
        EXPECT_GT(right[7].denominator, right[0].denominator);
        // Two slips in a row bring it back below where it had got to.
        const auto slipping = set_for(seed, {true, true, true, true, true, true, false, false});
        // Question 6 is drawn after six right answers, so it shows how far the climb had got.
        // Question 8 is the first drawn with both slips known, those at 6 and 7.
        EXPECT_LT(slipping[8].denominator, slipping[6].denominator) << "seed " << seed;
    }
}

TEST(PracticeOrder, a_slipped_kind_comes_again_three_questions_later_and_nothing_repeats) {
    // The whole domain, needed below to tell how many questions a kind has in all.
    const auto everything = lesson::practice_questions();
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        const auto marks = every_third_wrong(50);
        const auto set = set_for(seed, marks);
        ASSERT_EQ(set.size(), 50u);
        std::set<std::string> asked;
        // insert gives false in `second` when the text is already there, so a repeated question
        // fails by its name.
        for (const auto& sum : set) EXPECT_TRUE(asked.insert(problem_text(sum)).second) << problem_text(sum);
        // Unless the set has asked every question of that kind by then.
        for (std::size_t i = 2; i + 3 < set.size(); i += 3) {
            const auto of_kind = [&](const MixedSubtraction& sum) { return same_kind(sum, set[i]); };
            const auto kind_size = std::count_if(everything.begin(), everything.end(), of_kind);
            // Counts the kind among questions 0 to i + 2, all those drawn before question i + 3.
            // If that is the whole kind, another could only be a repeat, which the check above
            // forbids.
            if (std::count_if(set.begin(), set.begin() + i + 3, of_kind) == kind_size) continue;
            EXPECT_TRUE(same_kind(set[i], set[i + 3])) << "seed " << seed << ": " << problem_text(set[i])
                                                       << " then " << problem_text(set[i + 3]);
        }
    }
}

TEST(PracticeOrder, keeps_to_the_denominators_asked_and_spreads_over_them) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        std::set<int> denominators;
        for (const auto& sum : set_for(seed, every_third_wrong(50))) denominators.insert(sum.denominator);
        EXPECT_GE(denominators.size(), 8u) << "seed " << seed;

        const auto narrow = set_for(seed, {}, {8, 10}, 30);
        for (const auto& sum : narrow) EXPECT_TRUE(sum.denominator >= 8 && sum.denominator <= 10);
    }
    // 3-3 holds ten questions: a set of 50 is those ten.
    EXPECT_EQ(PracticeOrder(1, {3, 3}, 50).length(), 10);
    // Thirds allow only 1/3 - 2/3 as the fractions, so the wholes make the ten: with a first whole
    // of at most 6 and at least 1 left over, first wholes of 3, 4, 5 and 6 give 1, 2, 3 and 4
    // questions.
    EXPECT_EQ(set_for(1, {}, {3, 3}).size(), 10u);
    EXPECT_EQ(PracticeOrder(1, {3, 12}, 50).length(), 50);
}

TEST(PracticeOrder, a_pupil_right_at_every_question_meets_eight_denominators_two_of_them_from_10_to_12) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        std::set<int> denominators;
        for (const auto& sum : set_for(seed, {}, {}, 10)) denominators.insert(sum.denominator);
        EXPECT_GE(denominators.size(), 8u) << "seed " << seed;
        // The set holds each denominator once, so this asks for two different ones among 10, 11
        // and 12; two questions in tenths would not do.
        EXPECT_GE(std::count_if(denominators.begin(), denominators.end(), [](int d) { return d >= 10; }), 2)
            << "seed " << seed;
    }
}

TEST(PracticeOrder, no_two_questions_in_a_row_have_the_same_answer_at_any_stage) {
    // Stage by stage: the numerator, the fraction left, the wholes left (the simplified answer
    // shares its whole with the third).
    const auto answers = [](const MixedSubtraction& sum) {
        // For 6 2/5 - 2 3/5 these are 7, 4/5 and 3. The fraction is compared as text and
        // unreduced, so 2/4 and 3/6 count as different answers.
        return std::vector<std::string>{std::to_string(sum.regrouped_numerator()),
                                        std::to_string(sum.difference_numerator()) + "/" +
                                            std::to_string(sum.denominator),
                                        std::to_string(sum.difference_whole())};
    };
    // Three pupils: always right, always wrong, and wrong at every third question. The order moves
    // differently for each, and the rule has to hold on all three paths.
    const std::vector<bool> marks_of[] = {{}, std::vector<bool>(50, false), every_third_wrong(50)};
    // (Thirds alone all start 4 and 2/3: there the rule gives way, and the set is still whole.)
    for (const lesson::DenominatorRange range : {lesson::DenominatorRange{3, 12}, {8, 10}})
        for (const auto& marks : marks_of)
            for (std::uint32_t seed = 0; seed < 40; ++seed) {
                const auto set = set_for(seed, marks, range, 30);
                for (std::size_t i = 1; i < set.size(); ++i) {
                    const auto before = answers(set[i - 1]), now = answers(set[i]);
                    for (std::size_t stage = 0; stage < now.size(); ++stage)
                        EXPECT_NE(before[stage], now[stage])
                            << "seed " << seed << ": " << problem_text(set[i - 1]) << " then "
                            << problem_text(set[i]) << " at stage " << stage + 1;
                }
            }
}

TEST(PracticeOrder, while_slips_are_watched_every_question_tells_them_apart) {
    // Not in lowest terms shows only where the answer reduces; borrowing ten everywhere but
    // in tenths.
    const auto reduces = [](const MixedSubtraction& sum) { return has_simplified_answer(sum); };
    // A whole borrowed in tenths is 10/10, so adding ten to the numerator is right there and the
    // slip cannot be seen. In fifths it can: 2/5 becomes 12 instead of 7.
    const auto not_tenths = [](const MixedSubtraction& sum) { return sum.denominator != 10; };
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const auto marks = every_third_wrong(20);
        for (const auto& sum : set_for(seed, marks, {}, 20, {"not-lowest-terms"}))
            EXPECT_TRUE(reduces(sum)) << problem_text(sum);
        // With this range only elevenths can show the slip, so all 20 questions have to come from
        // them, although tenths are allowed too.
        for (const auto& sum : set_for(seed, marks, {10, 11}, 20, {"borrowed-ten"}))
            EXPECT_TRUE(not_tenths(sum)) << problem_text(sum);
        for (const auto& sum : set_for(seed, marks, {}, 20, {"borrowed-ten", "not-lowest-terms"}))
            EXPECT_TRUE(reduces(sum) && not_tenths(sum)) << problem_text(sum);
    }
    // Where no question shows them all, each question shows one: tenths and elevenths hold no
    // question that reduces and borrows ten apart.
    for (const auto& sum : set_for(1, {}, {10, 11}, 20, {"borrowed-ten", "not-lowest-terms"}))
        EXPECT_TRUE(reduces(sum) || not_tenths(sum)) << problem_text(sum);
}

// Holds settings, an empty optional when practice was not asked for, or the text of an error. The
// tests pick the first two with std::get<0>, which throws if an error came back instead.
std::variant<std::optional<lesson::PracticeSettings>, std::string> practice(
    std::vector<std::string_view> arguments) {
    static constexpr cli::OptionSpec options[] = {
        cli::practice_option, cli::questions_option,
        {cli::seed_option_name, "N", ""}, cli::denominators_option};
    static constexpr cli::ProgramSpec program{"test", "", "", options};
    const auto parsed = cli::parse_command_line(program, arguments);
    if (!parsed.error.empty()) return parsed.error;
    // 42 is the seed taken when the command line names none; the plain set below reads it back.
    return cli::practice_settings(parsed.options, 42);
}

TEST(PracticeOptions, take_a_set_of_1_to_50_questions_a_32_bit_seed_and_a_range) {
    EXPECT_EQ(std::get<0>(practice({})), std::nullopt);
    const auto plain = *std::get<0>(practice({"--practice"}));
    EXPECT_EQ(plain.questions, 10);
    EXPECT_EQ(plain.seed, 42u);
    EXPECT_EQ(plain.denominators.lowest, 3);
    EXPECT_EQ(plain.denominators.highest, 12);
    const auto chosen = *std::get<0>(
        practice({"--practice", "--questions", "50", "--seed=4294967295", "--denominators", "4-4"}));
    EXPECT_EQ(chosen.questions, 50);
    // The largest 32-bit number is still taken; the refused list below tries the next one up, and
    // -1 at the other end.
    EXPECT_EQ(chosen.seed, 4294967295u);
    EXPECT_EQ(chosen.denominators.lowest, 4);
    EXPECT_EQ(chosen.denominators.highest, 4);

    const std::pair<std::vector<std::string_view>, std::string> refused[] = {
        {{"--seed", "3"}, "option '--seed' needs '--practice'"},
        {{"--questions", "3"}, "option '--questions' needs '--practice'"},
        {{"--practice", "--questions", "0"}, "option '--questions' takes a number from 1 to 50, not '0'"},
        {{"--practice", "--questions", "51"}, "option '--questions' takes a number from 1 to 50, not '51'"},
        {{"--practice", "--seed", "4294967296"},
         "option '--seed' takes a number from 0 to 4294967295, not '4294967296'"},
        {{"--practice", "--seed", "-1"}, "option '--seed' takes a number from 0 to 4294967295, not '-1'"},
        {{"--practice", "--denominators", "5-4"},
         "option '--denominators' takes A-B with 3 <= A <= B <= 12, not '5-4'"},
        {{"--practice", "--denominators", "2-12"},
         "option '--denominators' takes A-B with 3 <= A <= B <= 12, not '2-12'"},
        {{"--practice", "--denominators", "7"},
         "option '--denominators' takes A-B with 3 <= A <= B <= 12, not '7'"},
    };
    for (const auto& [arguments, error] : refused) {
        const auto result = practice(arguments);
        // Stops the test before std::get is tried on a result that holds no error text, and names
        // the message that was expected.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << error;
        EXPECT_EQ(std::get<std::string>(result), error);
    }
}

// Keys that slip at the first stage of every question: the set goes on to its score.
std::string slipping_keys(int questions) {
    std::string keys;
    // One wrong line and one key for each question. 0 is wrong everywhere, since the numerator
    // after borrowing is at least 1 + 3 = 4. The last key comes after all the questions: two of
    // them give "0\nk0\nkk".
    for (int i = 0; i < questions; ++i) keys += "0\nk";
    return keys + "k";
}

TEST(PracticeReplay, a_seed_repeats_a_set_exactly_and_the_record_has_its_rows_and_seed) {
    testing_support::TempFolder folder;
    const std::string file = (folder.path / "results.csv").string();
    const std::string arguments =
        "--practice --questions 4 --seed 7 --clock 2026-12-22T10:00:00+01:00 --results '" + file + "'";
    const auto first = testing_support::run_replay(slipping_keys(4), arguments);
    ASSERT_EQ(first.status, 0) << first.error_output;
    // The same arguments name the same results file, so this run's rows join those of the first.
    const auto again = testing_support::run_replay(slipping_keys(4), arguments);
    EXPECT_EQ(first.trace, again.trace);
    // This run is given no results file, so it adds nothing to the rows counted below.
    EXPECT_NE(first.trace, testing_support::run_replay(slipping_keys(4), "--practice --questions 4 --seed 8").trace);
    EXPECT_EQ(first.lines_starting("outtextxy 190 220 \"PRACTICE\"").size(), 1u);
    EXPECT_EQ(first.lines_starting("outtextxy 100 100 \"YOU GOT 0 QUESTIONS CORRECT.\"").size(), 1u);
    EXPECT_EQ(first.lines_starting("outtextxy 100 140 \"YOU TRIED 4 QUESTIONS.\"").size(), 1u);

    const std::string record = testing_support::file_text(file);
    std::size_t practice_rows = 0;
    // Each find starts one character past the last match, and the loop ends when none is left.
    for (std::size_t at = 0; (at = record.find(",practice,", at)) != std::string::npos; ++at) ++practice_rows;
    EXPECT_EQ(practice_rows, 8u);  // two runs of four
    EXPECT_NE(record.find(",finished,show_score,4,0,0,"), std::string::npos) << record;
    EXPECT_NE(record.find(",,7,,"), std::string::npos) << "the end row's seed:\n" << record;
}

TEST(PracticeRecord, each_kind_of_question_row_reads_back_as_its_kind) {
    const std::pair<record::RowKind, const char*> kinds[] = {
        {record::RowKind::practice, ",practice,3,"},
        {record::RowKind::question, ",question,3,"},
        {record::RowKind::check_up, ",check-up,3,"},
    };
    for (const auto& [kind, written] : kinds) {
        record::QuestionRow row;
        row.started = "2026-12-22T10:00:00+01:00";
        row.run = std::string(32, 'a');
        row.kind = kind;
        row.question = 3;
        row.problem = "6 2/5 - 2 3/5";
        // 8 is a slip here: 2/5 with a whole borrowed has the numerator 7. Only the first stage is
        // filled in, as for a question that was lost at once.
        row.stages[0] = record::Stage{"8", false};
        row.counted_correct = false;
        const std::string line = record::row_line(row);
        EXPECT_NE(line.find(written), std::string::npos) << line;
        // read_row is given the row without the last two characters that row_line put on it.
        const auto read = record::read_row(line.substr(0, line.size() - 2));
        ASSERT_TRUE(std::holds_alternative<record::QuestionRow>(read)) << line;
        EXPECT_EQ(std::get<record::QuestionRow>(read).kind, kind);
        EXPECT_EQ(std::get<record::QuestionRow>(read).problem, "6 2/5 - 2 3/5");
    }
}

TEST(PracticeReplay, practice_and_screen_exclude_each_other_and_practice_options_need_practice) {
    for (const char* arguments : {"--practice --screen show_title", "--seed 3", "--practice --questions 51"}) {
        const auto run = testing_support::run_replay("k", arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the tool's name.
        EXPECT_EQ(run.error_output.rfind("lesson-replay: ", 0), 0u) << run.error_output;
    }
}

}  // namespace
