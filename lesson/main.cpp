// lesson: the lesson in a desktop window, keys from the desktop's keyboard.
#include <variant>

#include "lesson/lesson_options.h"
#include "platform/leave_signals.h"
#include "platform/sdl_window_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

int main(int argc, char** argv) {
    const auto options = lesson::read_lesson_options(argc, argv);
    // An int here is the exit status of a run that ends before any signal handler or window is set
    // up.
    if (const int* status = std::get_if<int>(&options)) return *status;
    const auto& chosen = std::get<lesson::LessonOptions>(options);

    platform::catch_leave_signals();
    platform::SdlWindowBackend window({!chosen.windowed, chosen.whole_scaling_only
                                                             ? platform::Scaling::whole
                                                             : platform::Scaling::sharp});
    // The backend is passed by address, so it is set before the lesson runs, and the window, a
    // local of main, outlives run_to_end.
    toolkit::use_backend(&window);
    return toolkit::run_to_end([&chosen] { run_lesson_from(chosen.start); });
}
