/*
 * Gathers what to record, read and run from three option readers, then refuses combinations that
 * exclude each other. Each reader returns a value or an error text, and the first error ends the
 * work, so a bad pupil name is reported before a bad practice value.
 */
#include "cli/run_options.h"

namespace cli {

std::variant<RunOptions, std::string> run_options(const CommandLine& given,
                                                  const record::RecordDefaults& defaults,
                                                  std::uint32_t default_seed,
                                                  std::string_view screen_option) {
    RunOptions run;
    auto record = record_settings(given, defaults);
    if (const auto* error = std::get_if<std::string>(&record)) return *error;
    run.record = std::get<record::RecordSettings>(record);
    auto reading = record_reading(given, defaults);
    if (const auto* error = std::get_if<std::string>(&reading)) return *error;
    run.reading = std::get<record::RecordReading>(reading);
    auto practice = practice_settings(given, default_seed);
    if (const auto* error = std::get_if<std::string>(&practice)) return *error;
    run.practice = std::get<std::optional<lesson::PracticeSettings>>(practice);
    const std::string screen = "'--" + std::string(screen_option) + "'";
    const bool screen_chosen = given.has(screen_option);
    // run.practice is set only when --practice was given, so it stands for that option here and in
    // the check-up test below.
    if (run.practice && screen_chosen) return "'--practice' and " + screen + " exclude each other";
    run.check_up = given.has(check_up_option.name);
    if (run.check_up && (run.practice || screen_chosen))
        return "'--check-up' goes with neither '--practice' nor " + screen;
    return run;
}

}  // namespace cli
