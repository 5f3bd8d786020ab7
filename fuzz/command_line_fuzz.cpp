// Both programs' command lines on any arguments (the input split at NUL bytes): what the
// parser takes, given again in one canonical form ("--name=VALUE" each, the further values
// after "--"), is taken the same; and the options' values are checked without a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/lesson_options.h"
#include "cli/replay_options.h"
#include "toolkit/program_name.h"

namespace {

// Every name the program knows, --help and --version among them.
std::vector<std::string_view> option_names(const cli::ProgramSpec& program) {
    std::vector<std::string_view> names{"help", "version"};
    for (const cli::OptionSpec& option : program.options) names.push_back(option.name);
    return names;
}

// Writes each option given as one argument, in the order of option_names() and not as typed.
// Values "a", "b", "c" of one option become "--name=a", "--", "b", "c"; assign() replaces what was
// there, so the form carries the further values of one option only.
std::vector<std::string> canonical_arguments(const cli::ProgramSpec& program,
                                             const cli::CommandLine& options) {
    std::vector<std::string> arguments;
    std::vector<std::string> further;
    for (const std::string_view name : option_names(program)) {
        if (!options.has(name)) continue;
        const std::vector<std::string> values = options.values(name);
        // No value gives a bare "--name", while an empty value still gives "--name=", so the two
        // stay distinct.
        arguments.push_back("--" + std::string(name) + (values.empty() ? "" : "=" + values.front()));
        if (values.size() > 1) further.assign(values.begin() + 1, values.end());
    }
    if (!further.empty()) arguments.push_back("--");
    arguments.insert(arguments.end(), further.begin(), further.end());
    return arguments;
}

// Parses, rebuilds and parses again, then compares. Arguments the parser refuses end the check
// early, since there is nothing taken to compare.
template <typename Options>
void check(const cli::ProgramSpec& program,
           std::variant<Options, std::string> (*options)(const cli::CommandLine& given),
           const std::vector<std::string_view>& arguments) {
    const cli::ParsedCommandLine parsed = cli::parse_command_line(program, arguments);
    if (!parsed.error.empty()) return;

    const std::vector<std::string> again = canonical_arguments(program, parsed.options);
    // The views point into `again`, which has to outlive this call and is also read for the report
    // below.
    const cli::ParsedCommandLine reparsed = cli::parse_command_line(
        program, std::vector<std::string_view>(again.begin(), again.end()));
    bool same = reparsed.error.empty() && reparsed.help == parsed.help && reparsed.version == parsed.version;
    for (const std::string_view name : option_names(program))
        same = same && reparsed.options.has(name) == parsed.options.has(name) &&
               reparsed.options.values(name) == parsed.options.values(name);
    if (!same) {
        std::string shown;
        for (const std::string& argument : again) shown += " '" + argument + "'";
        toolkit::report_problem("taken otherwise when given again as" + shown + ": " + reparsed.error);
        std::abort();
    }
    // The result is dropped because only a crash counts here; with help or version asked for, the
    // values are not looked at.
    if (!parsed.help && !parsed.version) options(parsed.options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    // The test on size only keeps empty input from yielding an argument; the loop ends by the
    // break. "a", NUL, NUL, "b" gives "a", "" and "b", and a NUL at the very end gives a last
    // empty argument.
    for (std::size_t from = 0; size > 0;) {
        const std::size_t nul = text.find('\0', from);
        // When no NUL is left, nul - from is still huge and substr() cuts it to the rest of the
        // text.
        arguments.push_back(text.substr(from, nul - from));
        if (nul == std::string_view::npos) break;
        from = nul + 1;
    }
    check(cli::lesson_program, &cli::lesson_options, arguments);
    check(cli::replay_program, &cli::replay_options, arguments);
    return 0;
}
