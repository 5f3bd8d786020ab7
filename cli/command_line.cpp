/*
 * Turns argv into option values, or into an exit status when there is nothing left for the program
 * to do. read_command_line sets the program's name first, since the usage and version texts show
 * it, then parses against the program's option table and settles errors, help and version in that
 * order. Parsing itself prints nothing: it stops at the first error and hands back its text.
 * Values are kept per option name as a list, and an option given without a value has an empty
 * list.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "toolkit/program_name.h"

#ifndef LESSON_VERSION
// Must be a string literal, because version_text joins it to its neighbours by literal
// concatenation.
#define LESSON_VERSION "unknown"
#endif

namespace cli {

namespace {

// An empty value name marks an option that takes no value. The parser recognises these two options
// by address, so find_option has to return pointers to these objects and not to copies.
constexpr OptionSpec help_option{"help", "", "print this help and exit"};
constexpr OptionSpec version_option{"version", "", "print the version and exit"};

// The built-in options are looked up first, so a table entry called "help" or "version" would not
// be reached. The pointer returned may lead into program.options and is good only as long as that
// table is.
const OptionSpec* find_option(const ProgramSpec& program, std::string_view name) {
    if (name == help_option.name) return &help_option;
    if (name == version_option.name) return &version_option;
    const auto found = std::find_if(program.options.begin(), program.options.end(),
                                    [name](const OptionSpec& option) { return option.name == name; });
    return found == program.options.end() ? nullptr : &*found;
}

// GNU's form: the name and version, then who holds the copyright and on what terms.
std::string version_text(std::string_view name) {
    return std::string(name) + " " LESSON_VERSION "\n"
           "Copyright (C) 2026 the developers of Subtracting Fractions with Borrowing.\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string quoted(std::string_view argument) { return "'" + std::string(argument) + "'"; }

// The name the program was started by (argv[0] without its folder), so that an installed copy
// names itself as the user typed it; the table's name when there is none worth showing.
std::string_view started_as(const ProgramSpec& program, int argc, char** argv) {
    if (argc < 1 || !argv[0]) return program.name;
    std::string_view name(argv[0]);
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    // "/usr/bin/tool" becomes "tool".
    name = name.substr(name.find_last_of('/') + 1);
    // A name that would print control bytes to the terminal is not worth showing.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c != 127; }))
        return program.name;
    return name;
}

}  // namespace

// The fallback serves both an option not given and one given without its optional value. Of
// several values, the first is returned.
std::string CommandLine::value(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    if (found == values_.end() || found->second.empty()) return std::string(fallback);
    return found->second.front();
}

// An empty result does not tell an option that was not given from one given without a value.
std::vector<std::string> CommandLine::values(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::vector<std::string>() : found->second;
}

// The entry is made even when the value is empty, which records that the option was given.
void CommandLine::add(std::string_view name, std::string value) {
    auto& values = values_[std::string(name)];
    if (!value.empty()) values.push_back(std::move(value));
}

void CommandLine::add_value(std::string_view name, std::string value) {
    values_[std::string(name)].push_back(std::move(value));
}

ParsedCommandLine parse_command_line(const ProgramSpec& program,
                                     const std::vector<std::string_view>& arguments) {
    ParsedCommandLine parsed;
    auto fail = [&parsed](std::string error) {
        parsed.error = std::move(error);
        return parsed;
    };
    // Operands wait here until every option is read, because the option they belong to may come
    // after them. If --files takes several, "x --files a b" gives it a, x, b: its own value first,
    // then the operands in order.
    std::vector<std::string_view> operands;
    const OptionSpec* takes_operands = nullptr;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            // Everything after "--" is an operand, even "--help".
            operands.insert(operands.end(), arguments.begin() + i + 1, arguments.end());
            break;
        }
        // One dash (-w, -) makes no operand: the programs have no short options, and a file
        // whose name starts with a dash is given after "--".
        if (!argument.starts_with("-")) {
            operands.push_back(argument);
            continue;
        }
        if (!argument.starts_with("--")) return fail("unexpected argument " + quoted(argument));
        const std::size_t equals = argument.find('=');
        // For "--size=10" the '=' is at 6, so the name is the 4 characters from 2, "size". Without
        // '=', npos as the length takes the rest.
        const std::string_view name =
            argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
        const OptionSpec* option = find_option(program, name);
        if (!option) return fail("unknown option " + quoted(argument.substr(0, equals)));
        const std::string shown = "--" + std::string(name);
        // This holds for options that take several values too: further values are given as
        // operands, not by repeating the option.
        if (parsed.options.has(name)) return fail("option " + quoted(shown) + " given twice");

        std::string value;
        if (equals != std::string_view::npos) {
            if (option->value_name.empty()) return fail("option " + quoted(shown) + " takes no value");
            value = std::string(argument.substr(equals + 1));
            if (value.empty()) return fail("option " + quoted(shown) + " takes no empty value");
        } else if (!option->value_name.empty()) {
            // A required value takes the next argument whatever it looks like, even "--" or one
            // with a leading dash. An optional value leaves an argument with a leading dash to be
            // read on its own, so such a value has to be given with '='.
            const bool next_is_value = i + 1 < arguments.size() &&
                                       !(option->value_optional && arguments[i + 1].starts_with("-"));
            if (next_is_value) {
                value = std::string(arguments[++i]);
                if (value.empty()) return fail("option " + quoted(shown) + " takes no empty value");
            } else if (!option->value_optional) {
                return fail("option " + quoted(shown) + " needs a value (" +
                            std::string(option->value_name) + ")");
            }
        }
        // Parsing goes on after help or version, so a later mistake is still found: "--help
        // --bogus" ends in an error.
        if (option == &help_option) parsed.help = true;
        if (option == &version_option) parsed.version = true;
        if (option->takes_several) {
            // Two such options could not tell whose the operands are.
            if (takes_operands)
                return fail("options " + quoted("--" + std::string(takes_operands->name)) + " and " +
                            quoted(shown) + " exclude each other");
            takes_operands = option;
        }
        parsed.options.add(name, std::move(value));
    }
    for (const std::string_view operand : operands) {
        // Without an option that takes several values, the first operand is the error. Empty
        // operands are refused here because add_value would store them.
        if (!takes_operands || operand.empty()) return fail("unexpected argument " + quoted(operand));
        parsed.options.add_value(takes_operands->name, std::string(operand));
    }
    return parsed;
}

// "  --name VALUE", as the usage lists the option.
std::string option_with_value(const OptionSpec& option) {
    // Gives "  --files FILE..." for a required value that may repeat, and "  --files [FILE]..."
    // when it is optional.
    std::string left = "  --" + std::string(option.name);
    if (!option.value_name.empty()) {
        const std::string many = option.takes_several ? "..." : "";
        left += option.value_optional ? " [" + std::string(option.value_name) + "]" + many
                                      : " " + std::string(option.value_name) + many;
    }
    return left;
}

std::string usage_text(const ProgramSpec& program) {
    std::string text = "usage: " + std::string(toolkit::program_name()) + " " +
                       std::string(program.synopsis) + "\n" + std::string(program.summary) + "\n\n";
    // Every help text starts in one column: two spaces past the longest option, and no
    // earlier than column 26.
    std::size_t column = 26;
    for (const OptionSpec& option : program.options)
        column = std::max(column, option_with_value(option).size() + 2);
    auto add = [&text, column](const OptionSpec& option) {
        std::string left = option_with_value(option);
        // Only pads, never cuts: column is at least two past every option in the table, and the
        // built-in two are shorter than 26.
        left.resize(column, ' ');
        text += left + std::string(option.help) + "\n";
    };
    for (const OptionSpec& option : program.options) add(option);
    add(help_option);
    add(version_option);
    return text;
}

std::variant<CommandLine, int> read_command_line(const ProgramSpec& program, int argc,
                                                 char** argv) {
    toolkit::set_program_name(started_as(program, argc, argv));
    // Skips the program's name. With an argc of 0 both ends are argv and the list is empty.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    ParsedCommandLine parsed = parse_command_line(program, arguments);
    // Tested before help and version, since a failed parse may carry those flags and some options
    // as well.
    if (!parsed.error.empty()) return report_usage_error(program, parsed.error);
    if (parsed.help || parsed.version) {
        const std::string text = parsed.help ? usage_text(program) : version_text(toolkit::program_name());
        // A help text lost to a full disk or a closed pipe must not pass for one that was shown.
        if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF)
            return toolkit::report_unwritten_output();
        return toolkit::success_status;
    }
    // The move is written out because options is a member of parsed, which a plain return would
    // copy.
    return std::move(parsed.options);
}

// Prints the error followed by the full usage, and returns the status for the caller to exit with.
int report_usage_error(const ProgramSpec& program, const std::string& error) {
    std::string usage = usage_text(program);
    usage.pop_back();  // its last line ending is the message's
    toolkit::report_problem(error + "\n" + usage);
    return usage_status;
}

}  // namespace cli
