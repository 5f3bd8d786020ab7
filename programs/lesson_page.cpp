// The lesson in a web page: the surface on the page's canvas, keys and taps from the page,
// what it shows told to the page's screen reader mirror, the teacher's record in the browser's
// storage, and the lesson's progress told to the page (and so to a learning platform).
#include "lesson/check_up_sequence.h"
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "lesson/resume_point.h"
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
    const auto practice_seed = page.practice_seed();
    const bool check_up = !practice_seed && page.check_up_asked();
    // A practice set or a check-up is new at each start: only the lesson goes on where it was left.
    const bool lesson_run = !practice_seed && !check_up;
    platform::PageProgress progress(lesson_run ? &lesson::resume_text : nullptr);
    toolkit::use_backend(&page);
    // The pupil's name by the desktop's rules.
    const platform::PageStart start = platform::await_page_start(record::pupil_name_problem);
    const auto resume = lesson_run ? lesson::resume_point(start.resume) : std::nullopt;
    if (resume) lesson::count_on_from(*resume);
    const record::RecordSettings record{
        .path = platform::open_page_record(record::header_line(), record::results_format),
        .pupil = start.pupil};
    const record::SystemClock system_clock;
    const record::FixedClock fixed_clock(start.clock, [&page] { return page.waited_ms(); });
    const bool clock_fixed = record::is_start_time(start.clock);
    toolkit::add_progress_listener(&narration);
    toolkit::add_progress_listener(&progress);
    toolkit::set_event_log(&narration);
    const int status = record::run_recorded(
        record, page,
        clock_fixed ? static_cast<const record::RunClock&>(fixed_clock) : system_clock,
        [&practice_seed, check_up, &resume] {
            if (practice_seed)
                lesson::run_practice({.seed = *practice_seed});
            else if (check_up)
                lesson::run_check_up();
            else
                run_lesson_from(resume ? *resume->screen : lesson::lesson_screens().front());
        });
    toolkit::set_event_log(nullptr);
    toolkit::remove_progress_listener(&progress);
    toolkit::remove_progress_listener(&narration);
    platform::save_page_record();
    page.say_lesson_ended(status, correct_count, tried_count);
    return status;
}
