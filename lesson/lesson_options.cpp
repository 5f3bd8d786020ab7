/*
 * Turns the command line into lesson settings in two stages: the arguments are parsed against
 * lesson_program, then the option words are looked up in tables that pair each word with its
 * value. A bad word travels back as error text in a variant, and read_lesson_options reports it
 * and hands its caller an exit status instead of settings.
 */
#include "lesson/lesson_options.h"

#include <optional>
#include <string_view>
#include <utility>

namespace lesson {

namespace {

constexpr OptionSpec options[] = {
    {"start", "SCREEN", "start at introduction, example-1, example-2, example-3 or questions"},
    {"window", "", "start in a window, not full screen"},
    {"scale", "MODE", "sharp (default: as large as fits) or whole (whole-number scales)"},
};

template <typename Value>
using Choice = std::pair<std::string_view, Value>;

constexpr Choice<FirstScreen> start_screens[] = {
    {"introduction", FirstScreen::introduction}, {"example-1", FirstScreen::example_1},
    {"example-2", FirstScreen::example_2},       {"example-3", FirstScreen::example_3},
    {"questions", FirstScreen::questions},
};
// The bool goes straight into whole_scaling_only, so sharp has to map to false.
constexpr Choice<bool> scale_modes[] = {{"sharp", false}, {"whole", true}};

// The value of option `name` among `choices`, or an error that names it and lists them.
template <typename Value, std::size_t count>
std::variant<Value, std::string> chosen(const CommandLine& given, std::string_view name,
                                        const Choice<Value> (&choices)[count], Value fallback) {
    // The fallback is the field's own initial value in LessonOptions, so defaults are kept there
    // and not repeated here.
    if (!given.has(name)) return fallback;
    const std::string value = given.value(name);
    // Grows by one word for each choice that fails to match, so it is the full list once the loop
    // ends: "--scale big" gives "option '--scale' has no choice 'big' (sharp, whole)".
    std::string names;
    for (const auto& [choice_name, choice] : choices) {
        if (choice_name == value) return choice;
        names += (names.empty() ? "" : ", ") + std::string(choice_name);
    }
    return "option '--" + std::string(name) + "' has no choice '" + value + "' (" + names + ")";
}

}  // namespace

const ProgramSpec lesson_program{
    "lesson", "[OPTION]...",
    "Subtracting fractions with borrowing: a lesson for one pupil, full screen.", options};

std::variant<LessonOptions, std::string> lesson_options(const CommandLine& given) {
    LessonOptions lesson;
    const auto start = chosen(given, "start", start_screens, lesson.start);
    // Start is checked before scale, so when both are wrong only the start error is told.
    if (const auto* error = std::get_if<std::string>(&start)) return *error;
    const auto whole = chosen(given, "scale", scale_modes, lesson.whole_scaling_only);
    if (const auto* error = std::get_if<std::string>(&whole)) return *error;
    lesson.start = std::get<FirstScreen>(start);
    lesson.whole_scaling_only = std::get<bool>(whole);
    lesson.windowed = given.has("window");
    return lesson;
}

std::variant<LessonOptions, int> read_lesson_options(int argc, char** argv) {
    const auto command_line = read_command_line(lesson_program, argc, argv);
    // An int here means that parsing has already settled how the program exits, so the status is
    // passed on untouched.
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    auto lesson = lesson_options(std::get<CommandLine>(command_line));
    if (const auto* error = std::get_if<std::string>(&lesson))
        return report_usage_error(lesson_program, *error);
    return std::get<LessonOptions>(lesson);
}

}  // namespace lesson
