#pragma once
// A program's options read from arguments as its command line takes them, in the test's own
// process.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"

namespace testing_support {

template <typename Options>
using OptionsReader = std::variant<Options, std::string> (*)(const cli::CommandLine& given);

// The options, or the error that refuses the arguments or their values.
template <typename Options>
std::variant<Options, std::string> read_options(const cli::ProgramSpec& program,
                                                OptionsReader<Options> options,
                                                const std::vector<std::string_view>& arguments) {
    const auto parsed = cli::parse_command_line(program, arguments);
    if (!parsed.error.empty()) return parsed.error;
    return options(parsed.options);
}

// The options as a user would run with them; a refusal fails the test, with its reason.
template <typename Options>
Options accepted_options(const cli::ProgramSpec& program, OptionsReader<Options> options,
                         const std::vector<std::string_view>& arguments) {
    auto result = read_options(program, options, arguments);
    if (const auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return Options{};
    }
    return std::get<Options>(std::move(result));
}

}  // namespace testing_support
