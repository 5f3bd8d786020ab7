// The lesson in a web page: the surface on the page's canvas, keys and taps from the page.
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "platform/browser/browser_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

int main() {
    platform::BrowserBackend page;
    toolkit::use_backend(&page);
    const auto practice_seed = page.practice_seed();
    const int status = toolkit::run_to_end([&practice_seed] {
        if (practice_seed)
            lesson::run_practice({.seed = *practice_seed});
        else
            run_lesson();
    });
    page.say_lesson_ended();
    return status;
}
