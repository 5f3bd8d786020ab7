// The lesson in a web page: the surface on the page's canvas, keys and taps from the page,
// what it shows told to the page's screen reader mirror, the teacher's record in the browser's
// storage, and the lesson's progress told to the page (and so to a learning platform).
#include "lesson/check_up_sequence.h"
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "platform/browser/browser_backend.h"
#include "platform/browser/page_narration.h"
#include "platform/browser/page_progress.h"
#include "platform/browser/page_record.h"
#include "record/results_rows.h"
#include "record/results_setup.h"
#include "toolkit/marks.h"
#include "toolkit/surface_setup.h"

int main() {
    platform::BrowserBackend page;
    platform::PageNarration narration;
    platform::PageProgress progress;
    toolkit::use_backend(&page);
    // The pupil's name by the desktop's rules.
    const platform::PageStart start = platform::await_page_start(lesson::pupil_name_problem);
    const auto practice_seed = page.practice_seed();
    const lesson::RecordSettings record{.path = platform::open_page_record(), .pupil = start.pupil};
    const lesson::SystemClock system_clock;
    const lesson::FixedClock fixed_clock(start.clock, [&page] { return page.waited_ms(); });
    const bool clock_fixed = lesson::is_start_time(start.clock);
    toolkit::add_progress_listener(&narration);
    toolkit::add_progress_listener(&progress);
    toolkit::set_event_log(&narration);
    const int status = lesson::run_recorded(
        record, page,
        clock_fixed ? static_cast<const lesson::RunClock&>(fixed_clock) : system_clock,
        [&practice_seed, &page] {
            if (practice_seed)
                lesson::run_practice({.seed = *practice_seed});
            else if (page.check_up_asked())
                lesson::run_check_up();
            else
                run_lesson();
        });
    toolkit::set_event_log(nullptr);
    toolkit::remove_progress_listener(&progress);
    toolkit::remove_progress_listener(&narration);
    platform::save_page_record();
    page.say_lesson_ended(status, correct_count, tried_count);
    return status;
}
