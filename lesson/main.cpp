// lesson: the lesson in a desktop window, keys from the desktop's keyboard.
#include "lesson/lesson_sequence.h"
#include "platform/leave_signals.h"
#include "platform/sdl_window_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

int main() {
    platform::catch_leave_signals();
    platform::SdlWindowBackend window;
    toolkit::use_backend(&window);
    return toolkit::run_to_end(run_lesson);
}
