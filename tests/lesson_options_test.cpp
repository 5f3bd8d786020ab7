// The lesson program's own options: where it starts, window or full screen, how it scales;
// and the program's answers to --help, --version and a bad command line, before any window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/lesson_options.h"
#include "support/lesson_program_run.h"
#include "support/options_reading.h"

namespace {

// Gives the options or, for a refused command line, the error text, so the tests below can compare
// a refusal word for word without starting the program.
std::variant<cli::LessonOptions, std::string> read(const std::vector<std::string_view>& arguments) {
    return testing_support::read_options(cli::lesson_program, &cli::lesson_options, arguments);
}

cli::LessonOptions accepted(const std::vector<std::string_view>& arguments) {
    return testing_support::accepted_options(cli::lesson_program, &cli::lesson_options, arguments);
}

// With no display the lesson ends at once (255) instead of waiting in a window.
testing_support::LessonProgramRun run(const std::string& arguments) {
    return testing_support::run_lesson_program(arguments, "SDL_VIDEODRIVER=dummy");
}

}  // namespace

TEST(LessonOptions, name_the_first_screen_the_window_and_the_scaling) {
    // An empty command line still yields a start: `start` is dereferenced here without any
    // `--start`, and it leads to the title.
    const auto plain = accepted({});
    EXPECT_EQ(plain.start->facts.routine, "show_title");
    EXPECT_FALSE(plain.windowed);
    EXPECT_FALSE(plain.whole_scaling_only);

    // The title has no name of its own here. It is reached by leaving `--start` out, and the next
    // test expects "title" to be refused.
    const std::pair<std::string_view, std::string_view> starts[] = {
        {"introduction", "show_introduction"}, {"example-1", "show_example_1"},
        {"example-2", "show_example_2"},       {"example-3", "show_example_3"},
        {"questions", "ask_question_1"},
    };
    for (const auto& [name, routine] : starts)
        EXPECT_EQ(accepted({"--start", name}).start->facts.routine, routine) << name;

    // The loop above gives the value as a separate argument, this line joins it with `=`. Both
    // spellings must be read alike.
    const auto all = accepted({"--window", "--scale=whole", "--start=questions"});
    EXPECT_TRUE(all.windowed);
    EXPECT_TRUE(all.whole_scaling_only);
    EXPECT_EQ(all.start->facts.routine, "ask_question_1");
    // Naming the default has the same effect as leaving the option out: `sharp` gives false, as
    // the empty command line did.
    EXPECT_FALSE(accepted({"--scale", "sharp"}).whole_scaling_only);
}

TEST(LessonOptions, a_value_that_names_no_choice_is_refused_by_name_with_the_choices) {
    // The messages are compared whole, list of choices and its order included, so adding or
    // renaming a choice changes these strings too. "question" is one letter short of a real
    // choice: a beginning of a name is not taken for the name.
    const std::pair<std::vector<std::string_view>, std::string> refused[] = {
        {{"--start", "question"},
         "option '--start' has no choice 'question' (introduction, example-1, example-2, "
         "example-3, questions)"},
        {{"--start", "title"}, "option '--start' has no choice 'title' (introduction, example-1, "
                               "example-2, example-3, questions)"},
        {{"--scale", "smooth"}, "option '--scale' has no choice 'smooth' (sharp, whole)"},
        {{"--start"}, "option '--start' needs a value (SCREEN)"},
        {{"--window=yes"}, "option '--window' takes no value"},
    };
    for (const auto& [arguments, error] : refused) {
        const auto result = read(arguments);
        // Must stop the test here on a mismatch: `std::get` on the next line would throw if the
        // options had been accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << error;
        EXPECT_EQ(std::get<std::string>(result), error);
    }
}

TEST(LessonProgram, help_and_version_print_and_end_with_0_before_any_window) {
    const auto help = run("--help");
    // Status 0 also shows that no window was tried, since under the dummy driver the lesson itself
    // would end with 255.
    EXPECT_EQ(help.status, 0);
    // `rfind` with position 0 can match only at the very start, so 0 means "begins with" and
    // anything else gives `npos`.
    EXPECT_EQ(help.output.rfind("usage: lesson [OPTION]...\n", 0), 0u) << help.output;
    for (const char* option : {"--start SCREEN", "--window", "--scale MODE", "--help", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(help.error_output, "");

    const auto version = run("--version");
    EXPECT_EQ(version.status, 0);
    // GNU's form: the name and version on the first line, then the copyright and the licence.
    EXPECT_EQ(version.output.rfind("lesson ", 0), 0u) << version.output;
    // The leading newline requires the licence to begin a line of its own after the first.
    EXPECT_NE(version.output.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos)
        << version.output;
    EXPECT_EQ(version.error_output, "");
}

TEST(LessonProgram, a_bad_command_line_names_the_fault_with_the_usage_and_ends_with_2) {
    // Only the beginning of the error output is compared, so the third text can stop before the
    // list of choices.
    const std::pair<const char*, const char*> cases[] = {
        {"--fullscreen", "lesson: unknown option '--fullscreen'\n"},
        {"questions", "lesson: unexpected argument 'questions'\n"},
        {"--start example-4", "lesson: option '--start' has no choice 'example-4'"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const auto bad = run(arguments);
        EXPECT_EQ(bad.status, 2);
        // A refusal leaves standard output empty; the message and the usage both go to standard
        // error.
        EXPECT_EQ(bad.output, "");
        EXPECT_EQ(bad.error_output.rfind(error, 0), 0u) << bad.error_output;
        EXPECT_NE(bad.error_output.find("usage: lesson"), std::string::npos);
    }
}

TEST(LessonOptions, practice_runs_a_set_with_its_seed_and_excludes_a_start) {
    const auto plain = accepted({});
    EXPECT_FALSE(plain.run.practice);
    const auto practice = accepted({"--practice", "--seed", "5", "--questions", "3"});
    // `practice` is empty unless asked for, so it is checked before the lines below dereference
    // it.
    ASSERT_TRUE(practice.run.practice);
    EXPECT_EQ(practice.run.practice->seed, 5u);
    EXPECT_EQ(practice.run.practice->questions, 3);
    // "questions" is a valid start by itself, so it is the combination that is refused here.
    const auto refused = read({"--practice", "--start", "questions"});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_EQ(std::get<std::string>(refused), "'--practice' and '--start' exclude each other");
}

TEST(LessonOptions, the_check_up_runs_instead_of_the_lesson_and_excludes_a_practice_set_or_a_start) {
    EXPECT_FALSE(accepted({}).run.check_up);
    EXPECT_TRUE(accepted({"--check-up"}).run.check_up);
    // The first element spells out its type because the loop's element type is deduced from it;
    // the second, a bare braced list, could not supply one.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--check-up", "--practice"}, {"--check-up", "--start", "questions"}}) {
        const auto refused = read(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(refused));
        // One message serves both pairs, so it names both excluded options whichever was given.
        EXPECT_EQ(std::get<std::string>(refused), "'--check-up' goes with neither '--practice' nor '--start'");
    }
}
