// The lesson in a web page: the surface on the page's canvas, keys and taps from the page,
// and what it shows told to the page's screen reader mirror.
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "platform/browser/browser_backend.h"
#include "platform/browser/page_narration.h"
#include "toolkit/marks.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

int main() {
    platform::BrowserBackend page;
    platform::PageNarration narration;
    toolkit::use_backend(&page);
    toolkit::add_progress_listener(&narration);
    toolkit::set_event_log(&narration);
    const auto practice_seed = page.practice_seed();
    const int status = toolkit::run_to_end([&practice_seed] {
        if (practice_seed)
            lesson::run_practice({.seed = *practice_seed});
        else
            run_lesson();
    });
    toolkit::set_event_log(nullptr);
    toolkit::remove_progress_listener(&narration);
    page.say_lesson_ended(correct_count, tried_count);
    return status;
}
