/*
 * Turns the lesson program's command line into a LessonOptions. read_lesson_options hands the
 * option table and lesson_options to read_options, which parses argv first and reports an error
 * text as a usage error. lesson_options checks --start and --scale itself through chosen, then
 * leaves the record, the reading and the practice set to run_options, with defaults for the record
 * and the seed. The first error met ends the work.
 */
#include "cli/lesson_options.h"

#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "record/class_folder.h"
#include "record/pupil_account.h"

namespace cli {

namespace {

// The names "start", "window" and "scale" are written again in lesson_options; change both
// together, since has() just answers false for a name that was not given.
constexpr OptionSpec options[] = {
    {"start", "SCREEN", "start at introduction, example-1, example-2, example-3 or questions"},
    {"window", "", "start in a window, not full screen"},
    {"scale", "MODE", "sharp (default: as large as fits) or whole (whole-number scales)"},
    pupil_option,
    results_option,
    results_summary_option,
    practice_option,
    check_up_option,
    questions_option,
    {seed_option_name, "N", "the practice set to run, 0 to 4294967295 (default: a new one each run)"},
    denominators_option,
    results_report_option,
    report_output_option,
};

template <typename Value>
using Choice = std::pair<std::string_view, Value>;

// Each flag is the value for whole_scaling_only, so "sharp" gives the same as leaving --scale out.
constexpr Choice<bool> scale_modes[] = {{"sharp", false}, {"whole", true}};

// The screens --start takes, from the lesson's table; the title is where it starts anyway.
std::vector<Choice<const lesson::LessonScreen*>> start_screens() {
    // The pointers lead into the lesson's table, not into this vector. The first screen is told by
    // its address, so naming it is refused like an unknown screen.
    std::vector<Choice<const lesson::LessonScreen*>> starts;
    for (const lesson::LessonScreen& screen : lesson::lesson_screens())
        if (!screen.start_name.empty() && &screen != &lesson::lesson_screens().front())
            starts.emplace_back(screen.start_name, &screen);
    return starts;
}

// The value of option `name` among `choices`, or an error that names it and lists them.
template <typename Value, typename Choices>
std::variant<Value, std::string> chosen(const CommandLine& given, std::string_view name,
                                        const Choices& choices, Value fallback) {
    if (!given.has(name)) return fallback;
    const std::string value = given.value(name);
    // Collects the names only for the error, in table order: --scale=big gives "option '--scale'
    // has no choice 'big' (sharp, whole)". The match is exact, so "Sharp" fails too.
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
    const auto start = chosen(given, "start", start_screens(), lesson.start);
    if (const auto* error = std::get_if<std::string>(&start)) return *error;
    const auto whole = chosen(given, "scale", scale_modes, lesson.whole_scaling_only);
    if (const auto* error = std::get_if<std::string>(&whole)) return *error;
    lesson.start = std::get<const lesson::LessonScreen*>(start);
    lesson.whole_scaling_only = std::get<bool>(whole);
    lesson.windowed = given.has("window");
    const record::RecordDefaults defaults{record::default_results_path(), record::account_pupil_name(),
                                          record::class_folder()};
    // The random number becomes the seed only for --practice without --seed; "start" is the option
    // that a practice set and the check-up exclude.
    auto run = run_options(given, defaults, std::random_device{}(), "start");
    if (const auto* error = std::get_if<std::string>(&run)) return *error;
    lesson.run = std::get<RunOptions>(run);
    return lesson;
}

std::variant<LessonOptions, int> read_lesson_options(int argc, char** argv) {
    return read_options(lesson_program, argc, argv, lesson_options);
}

}  // namespace cli
