// The shared command-line reader: GNU long options, errors that name the bad argument, and a
// usage text written from the option table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "toolkit/program_name.h"

namespace {

// The fields are the name, the value's name (empty for an option that takes none) and the help
// text, then two flags: the value may be left out, and several values may be given. The five rows
// cover the combinations the tests need; report has both flags, merge only the second.
constexpr cli::OptionSpec options[] = {
    {"trace", "FILE", "write the trace"},
    {"window", "", "start in a window"},
    {"summary", "FILE", "print a summary", true},
    {"report", "FILE", "write a report", true, true},
    {"merge", "FILE", "merge files", false, true},
};
constexpr cli::ProgramSpec program{"prog", "[OPTION]...", "Does things.", options};

// Reads the arguments against the table above. They leave out the program's own name.
cli::ParsedCommandLine parse(std::vector<std::string_view> arguments) {
    return cli::parse_command_line(program, arguments);
}

// The usage as a program started by the table's name prints it.
std::string usage_of(const cli::ProgramSpec& shown) {
    const std::string before(toolkit::program_name());
    toolkit::set_program_name(shown.name);
    const std::string usage = cli::usage_text(shown);
    // The name is shared by the whole process, so it is put back for the tests that run after this
    // one.
    toolkit::set_program_name(before);
    return usage;
}

// A command line that must fail, with the full text of its error.
struct Refused {
    std::vector<std::string_view> arguments;
    std::string error;
};

}  // namespace

TEST(CommandLine, reads_values_separate_or_after_an_equals_sign) {
    const auto parsed = parse({"--trace", "a b.txt", "--window", "--summary=s.csv"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.value("trace"), "a b.txt");
    EXPECT_TRUE(parsed.options.has("window"));
    EXPECT_EQ(parsed.options.value("summary"), "s.csv");
    EXPECT_FALSE(parsed.help || parsed.version);
}

// The next argument is taken as the value unless it is an option: "file.csv" is, "--window" is not
// and still counts as an option itself.
TEST(CommandLine, an_optional_value_is_taken_only_from_an_argument_that_is_no_option) {
    EXPECT_EQ(parse({"--summary", "file.csv"}).options.value("summary"), "file.csv");
    const auto bare = parse({"--summary", "--window"});
    ASSERT_EQ(bare.error, "");
    EXPECT_TRUE(bare.options.has("summary"));
    // The option was given without a value, so has() is true while value() returns the caller's
    // default.
    EXPECT_EQ(bare.options.value("summary", "default.csv"), "default.csv");
    EXPECT_TRUE(bare.options.has("window"));
    EXPECT_TRUE(parse({"--summary"}).options.has("summary"));
}

TEST(CommandLine, operands_anywhere_belong_to_the_option_that_takes_several_values) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::vector<std::string> files;
    };
    // Operands are gathered in the order given, also those before the option. In the third case
    // "t" is the value of --trace, so --report gets a.csv, b.csv and c.
    const Case cases[] = {
        {{"--report"}, {}},
        {{"--report", "a.csv"}, {"a.csv"}},
        {{"--report", "a.csv", "b.csv", "--trace", "t", "c"}, {"a.csv", "b.csv", "c"}},
        {{"x.csv", "--report", "--window", "y.csv"}, {"x.csv", "y.csv"}},
        {{"--report=a.csv", "b.csv"}, {"a.csv", "b.csv"}},
        // After "--" every argument is an operand, even one that looks like an option.
        {{"--report", "--", "-a.csv", "--window"}, {"-a.csv", "--window"}},
        {{"--merge", "a", "b"}, {"a", "b"}},
    };
    for (const auto& [arguments, files] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto parsed = parse(arguments);
        ASSERT_EQ(parsed.error, "");
        // No case starts with --merge but the last; the one that starts with an operand belongs to
        // --report.
        const std::string_view option = arguments[0] == "--merge" ? "merge" : "report";
        EXPECT_TRUE(parsed.options.has(option));
        EXPECT_EQ(parsed.options.values(option), files);
    }
    // Operands need exactly one option to belong to, so two such options exclude each other and
    // --window alone leaves "a.csv" unexpected. A leading '-' is refused unless "--" came before
    // it.
    const Refused refused[] = {
        {{"--report", "a", "--merge", "b"}, "options '--report' and '--merge' exclude each other"},
        {{"--report", "a", "-b"}, "unexpected argument '-b'"},
        {{"--report", "--", ""}, "unexpected argument ''"},
        {{"--merge"}, "option '--merge' needs a value (FILE)"},
        {{"--window", "a.csv"}, "unexpected argument 'a.csv'"},
    };
    for (const auto& [arguments, error] : refused) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(parse(arguments).error, error);
    }
}

// Neither option is in the table; the reader adds them itself. A lone "--" with nothing after it
// is no error.
TEST(CommandLine, help_and_version_are_understood_by_every_program) {
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"--version"}).version);
    EXPECT_EQ(parse({"--"}).error, "");
}

TEST(CommandLine, every_error_names_the_bad_argument) {
    // An unknown option is named without its "=value" part. An empty value is refused in both
    // spellings, and is told apart from a missing one.
    const Refused cases[] = {
        {{"--colour", "red"}, "unknown option '--colour'"},
        {{"--colour=red"}, "unknown option '--colour'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"-w"}, "unexpected argument '-w'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--", "--window"}, "unexpected argument '--window'"},
        {{"--trace"}, "option '--trace' needs a value (FILE)"},
        {{"--trace", ""}, "option '--trace' takes no empty value"},
        {{"--trace="}, "option '--trace' takes no empty value"},
        {{"--trace", "a", "--trace", "b"}, "option '--trace' given twice"},
        {{"--window=yes"}, "option '--window' takes no value"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(testing::PrintToString(refused.arguments));
        EXPECT_EQ(parse(refused.arguments).error, refused.error);
    }
}

TEST(CommandLine, the_usage_lists_every_option_with_its_value) {
    const std::string usage = usage_of(program);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // usage begins with these lines.
    EXPECT_EQ(usage.rfind("usage: prog [OPTION]...\nDoes things.\n", 0), 0u) << usage;
    // Square brackets mark a value that may be left out and dots one that may be repeated, so
    // --report shows both and --merge only the dots.
    for (const char* line : {"  --trace FILE", "  --window", "  --summary [FILE]",
                             "  --report [FILE]...", "  --merge FILE...", "  --help", "  --version"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
}

TEST(CommandLine, every_help_text_starts_in_one_column_past_the_longest_option) {
    // Static, because long_program is a constant that refers to this table, and a constant may
    // only refer to objects with a fixed address.
    static constexpr cli::OptionSpec long_options[] = {
        {"results-summary", "FILE", "print a summary", true},
        {"window", "", "start in a window"},
    };
    static constexpr cli::ProgramSpec long_program{"prog", "[OPTION]...", "Does things.", long_options};
    const std::string usage = usage_of(long_program);
    // The longest entry, "  --results-summary [FILE]", is 26 characters; two blanks follow, so
    // each help text starts after 28.
    for (const char* line : {"  --results-summary [FILE]  print a summary\n",
                             "  --window                  start in a window\n",
                             "  --help                    print this help and exit\n"})
        EXPECT_NE(usage.find(line), std::string::npos) << line << "\n" << usage;
    // A table of short options keeps the usual column.
    EXPECT_NE(usage_of(program).find("  --window                start in a window\n"),
              std::string::npos)
        << usage_of(program);
}
