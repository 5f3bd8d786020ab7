// The lesson in a web page: the surface on the page's canvas, keys and taps from the page, the
// teacher's record in the browser's storage, and the lesson's progress told to the page.
#include "lesson/lesson_sequence.h"
#include "platform/browser/browser_backend.h"
#include "platform/browser/page_progress.h"
#include "platform/browser/page_record.h"
#include "record/results_rows.h"
#include "record/results_setup.h"
#include "toolkit/surface_setup.h"

namespace {

constexpr lesson::ProgramSpec page_program{"lesson", "", "The lesson in a web page.", {}};

}  // namespace

int main() {
    platform::BrowserBackend page;
    toolkit::use_backend(&page);
    // The pupil's name by the desktop's rules.
    const platform::PageStart start = platform::await_page_start(lesson::pupil_name_problem);
    const lesson::RecordSettings record{.path = platform::open_page_record(), .pupil = start.pupil};
    const lesson::SystemClock system_clock;
    const lesson::FixedClock fixed_clock(start.clock, [&page] { return page.waited_ms(); });
    const bool clock_fixed = lesson::is_start_time(start.clock);
    platform::PageProgress progress;
    toolkit::add_progress_listener(&progress);
    const int status = lesson::run_recorded(
        page_program, record, page,
        clock_fixed ? static_cast<const lesson::RunClock&>(fixed_clock) : system_clock, run_lesson);
    toolkit::remove_progress_listener(&progress);
    platform::save_page_record();
    page.say_lesson_ended(status);
    return status;
}
