/*
 * Works out the practice set a command line asks for. practice_settings first settles whether
 * there is a set at all, then reads the number of questions, the seed and the denominators, each
 * through a strict whole-number parser that also checks the range. A value that fails is quoted by
 * bad_value in the error, and an option left out keeps its default.
 */
#include "cli/practice_options.h"

#include <charconv>
#include <string_view>

namespace cli {

namespace {

// Digits only, and within [lowest, highest].
std::optional<std::uint64_t> whole_number_in(std::string_view text, std::uint64_t lowest,
                                             std::uint64_t highest) {
    // 64 bits leave room to refuse a seed just past the 32-bit range: 4294967296 parses and then
    // fails the comparison with highest, instead of wrapping to 0.
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so end must reach the end of the
    // text: "12x" and "1.5" fail here, as do "+5" and " 5".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (number < lowest || number > highest) return std::nullopt;
    return number;
}

std::optional<lesson::DenominatorRange> denominator_range(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    // Only the first dash splits: "4-8" gives 4 and 8, while "4-8-9" leaves "8-9", which is no
    // number. Equal ends such as "5-5" pass.
    const auto lowest = whole_number_in(text.substr(0, dash), 3, 12);
    const auto highest = whole_number_in(text.substr(dash + 1), 3, 12);
    if (!lowest || !highest || *lowest > *highest) return std::nullopt;
    return lesson::DenominatorRange{static_cast<int>(*lowest), static_cast<int>(*highest)};
}

std::string bad_value(std::string_view option, const std::string& value, std::string_view wanted) {
    return "option '--" + std::string(option) + "' takes " + std::string(wanted) + ", not '" + value + "'";
}

}  // namespace

std::variant<std::optional<lesson::PracticeSettings>, std::string> practice_settings(
    const CommandLine& given, std::uint32_t default_seed) {
    if (!given.has(practice_option.name)) {
        for (std::string_view name : {questions_option.name, seed_option_name, denominators_option.name})
            if (given.has(name)) return "option '--" + std::string(name) + "' needs '--practice'";
        // An empty optional is a success, meaning no practice set; the string alternative is the
        // error.
        return std::optional<lesson::PracticeSettings>();
    }
    lesson::PracticeSettings settings;
    settings.seed = default_seed;
    if (given.has(questions_option.name)) {
        const std::string value = given.value(questions_option.name);
        const auto questions = whole_number_in(value, 1, 50);
        if (!questions) return bad_value(questions_option.name, value, "a number from 1 to 50");
        settings.questions = static_cast<int>(*questions);
    }
    if (given.has(seed_option_name)) {
        const std::string value = given.value(seed_option_name);
        const auto seed = whole_number_in(value, 0, 0xFFFFFFFF);
        if (!seed) return bad_value(seed_option_name, value, "a number from 0 to 4294967295");
        settings.seed = static_cast<std::uint32_t>(*seed);
    }
    if (given.has(denominators_option.name)) {
        const std::string value = given.value(denominators_option.name);
        const auto range = denominator_range(value);
        if (!range) return bad_value(denominators_option.name, value, "A-B with 3 <= A <= B <= 12");
        settings.denominators = *range;
    }
    return settings;
}

}  // namespace cli
