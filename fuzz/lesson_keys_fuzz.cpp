// The whole lesson, or one screen, on any keystrokes: the first byte picks which, the rest is
// typed. Every run must end as the program ends (closegraph, then exit 0 or 1) and keep each
// answer within its limits.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lesson/lesson_sequence.h"
#include "platform/headless_backend.h"
#include "support/screen_run.h"
#include "toolkit/event_log.h"
#include "toolkit/exit_status.h"
#include "toolkit/program_end.h"
#include "toolkit/program_name.h"
#include "toolkit/prompting.h"
#include "toolkit/surface_setup.h"

namespace {

// Characters a quoted trace text stands for, escapes counted once.
std::size_t quoted_length(const std::string& quoted) {
    std::size_t length = 0;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i, ++length)
        if (quoted[i] == '\\') i += quoted[i + 1] == 'x' ? 3 : 1;
    return length;
}

[[noreturn]] void fail(const std::string& what, const std::string& detail) {
    toolkit::report_problem(what + ": " + detail);
    std::abort();
}

// Keeps the last two events and checks each typed answer against the column it was read at.
class Checker : public toolkit::EventLog {
public:
    void record(const std::string& line, Moment) override {
        if (line.rfind("gotoxy ", 0) == 0) column_ = std::atoi(line.c_str() + 7);
        if (line.rfind("gets ", 0) == 0) {
            const std::size_t length = quoted_length(line.substr(5));
            if (length > 79 || static_cast<int>(length) > 81 - column_)
                fail("answer past its limit", line + " at column " + std::to_string(column_));
        }
        before_last_ = std::move(last_);
        last_ = line;
    }

    void check_end(int status) const {
        if (status != toolkit::success_status && status != toolkit::left_status)
            fail("status", std::to_string(status));
        if (before_last_ != "closegraph" || last_ != "exit " + std::to_string(status))
            fail("the run did not end with closegraph and its exit", before_last_ + " / " + last_);
    }

private:
    int column_ = 1;
    std::string before_last_;
    std::string last_;
};

void check_stored_answers() {
    for (const char* answer : {answer_1, answer_2, answer_3, answer_4}) {
        const std::size_t length = strnlen(answer, 80);
        if (length == 80) fail("answer", "not terminated within its 80 characters");
        for (std::size_t i = 0; i < length; ++i)
            if (answer[i] < 32 || answer[i] > 126) fail("answer", "holds an unprintable byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto screens = lesson::lesson_screens();
    // One choice past the screens is the whole lesson.
    const std::size_t choice = data[0] % (screens.size() + 1);
    platform::TextKeys keys(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    platform::HeadlessBackend backend(keys);
    Checker checker;
    testing_support::reset_lesson_state();
    toolkit::use_backend(&backend);
    toolkit::set_event_log(&checker);
    const int status = toolkit::run_to_end([&] {
        if (choice < screens.size())
            run_one_screen(screens[choice]);
        else
            run_lesson();
    });
    toolkit::set_event_log(nullptr);
    checker.check_end(status);
    check_stored_answers();
    return 0;
}
