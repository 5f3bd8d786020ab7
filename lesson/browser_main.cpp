// The lesson in a web page: the surface on the page's canvas, keys and taps from the page.
#include "lesson/lesson_sequence.h"
#include "platform/browser/browser_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

int main() {
    platform::BrowserBackend page;
    toolkit::use_backend(&page);
    const int status = toolkit::run_to_end(run_lesson);
    page.say_lesson_ended();
    return status;
}
