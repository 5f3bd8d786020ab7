#pragma once
// What both programs run instead of the lesson and where they keep its record: the record's
// settings, a practice set, the check-up and the summary or the report, read alike by both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.h"
#include "cli/practice_options.h"
#include "cli/record_options.h"

namespace cli {

struct RunOptions {
    record::RecordSettings record;
    // The practice set to run instead of the lesson, when asked.
    std::optional<lesson::PracticeSettings> practice;
    // The check-up instead of the lesson.
    bool check_up = false;
    // The summary or the report to make instead of running anything, when asked.
    record::RecordReading reading;
};

// What the options given ask for, or an error that names the bad value. `screen_option` is the
// program's own option that picks a screen of the lesson, which a practice set and the check-up
// exclude; a practice set without --seed is `default_seed`.
std::variant<RunOptions, std::string> run_options(const CommandLine& given,
                                                  const record::RecordDefaults& defaults,
                                                  std::uint32_t default_seed,
                                                  std::string_view screen_option);

}  // namespace cli
