#pragma once
// The command line of the lesson's programs, read by GNU conventions: long options only, each
// at most once, "--name value" or "--name=value", "--" ends the options; the arguments that are
// no options (operands) belong to the one option given that takes several values. Each program
// lists its options once, in a table; the usage text is written from that table.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/exit_status.h"

namespace cli {

struct OptionSpec {
    std::string_view name;        // without the leading "--"
    std::string_view value_name;  // empty for an option that takes no value
    std::string_view help;
    // The value may be left out; it is then taken from the next argument only when that is no
    // option ("--results-summary" or "--results-summary FILE").
    bool value_optional = false;
    // The option takes one value or more: its own and the operands, wherever they stand
    // ("--results-summary a.csv b.csv", "--results-summary -- -a.csv").
    bool takes_several = false;
};

struct ProgramSpec {
    // The program's name (toolkit::program_name()) when it was started without one (argv[0]
    // empty); otherwise its messages use the name it was started by, e.g. its installed name.
    std::string_view name;
    std::string_view synopsis;  // what follows the name in the usage line, e.g. "[OPTION]... < KEYS"
    std::string_view summary;   // one sentence on what the program does
    std::span<const OptionSpec> options;
};

// The options given, by name, each with its values; an option without a value has none.
class CommandLine {
public:
    bool has(std::string_view name) const { return values_.find(name) != values_.end(); }
    // The option's (first) value, or `fallback` when it was not given or came without one.
    std::string value(std::string_view name, std::string_view fallback = {}) const;
    // Every value of the option, in the order given; empty when it came without one.
    std::vector<std::string> values(std::string_view name) const;

    // An option given, with its value unless `value` is empty.
    void add(std::string_view name, std::string value);
    // One more value for an option given already.
    void add_value(std::string_view name, std::string value);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

// What the arguments asked for: the options, or an error that names the bad argument.
// --help and --version are understood by every program.
struct ParsedCommandLine {
    CommandLine options;
    std::string error;
    bool help = false;
    bool version = false;
};

ParsedCommandLine parse_command_line(const ProgramSpec& program,
                                     const std::vector<std::string_view>& arguments);

// The usage, under the program's name as read_command_line set it.
std::string usage_text(const ProgramSpec& program);

using toolkit::output_failure_status;
using toolkit::unreadable_record_status;
using toolkit::usage_status;

// Names the program (toolkit::set_program_name) by argv[0], else by the table, then parses
// argv: the options to run with, or the status to exit with at once after --help and
// --version (0, printed to standard output; 3 when that output cannot be written) or an error
// (2, printed with the usage to standard error).
std::variant<CommandLine, int> read_command_line(const ProgramSpec& program, int argc,
                                                 char** argv);

// Reports a value the program itself found wrong, as a parse error is reported; returns 2.
int report_usage_error(const ProgramSpec& program, const std::string& error);

// read_command_line, then what `options` makes of the options given: the options to run with,
// or the status to exit with at once (a value `options` refuses is a usage error, status 2).
template <typename Options>
std::variant<Options, int> read_options(
    const ProgramSpec& program, int argc, char** argv,
    std::variant<Options, std::string> (*options)(const CommandLine& given)) {
    const auto command_line = read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    auto chosen = options(std::get<CommandLine>(command_line));
    if (const auto* error = std::get_if<std::string>(&chosen)) return report_usage_error(program, *error);
    return std::get<Options>(std::move(chosen));
}

}  // namespace cli
