#pragma once
// The options that run a practice set instead of the lesson, shared by both programs' tables.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "lesson/practice_sequence.h"

namespace cli {

constexpr OptionSpec practice_option{"practice", "",
                                     "run a practice set of new questions instead of the lesson"};
constexpr OptionSpec questions_option{"questions", "N",
                                      "the practice set's number of questions, 1 to 50 (default 10)"};
constexpr OptionSpec denominators_option{
    "denominators", "A-B", "keep the practice set to denominators A to B, 3 <= A <= B <= 12 (default 3-12)"};
constexpr OptionSpec check_up_option{
    "check-up", "", "run the check-up's twenty questions instead of the lesson"};
// --seed: each program says its own default.
constexpr std::string_view seed_option_name = "seed";

// The set asked for: none without --practice. An error names a value out of its range, or a
// practice option given without --practice.
std::variant<std::optional<lesson::PracticeSettings>, std::string> practice_settings(
    const CommandLine& given, std::uint32_t default_seed);

}  // namespace cli
