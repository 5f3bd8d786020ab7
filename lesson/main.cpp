// lesson: the lesson in a desktop window, keys from the desktop's keyboard.
#include <variant>

#include "lesson/command_line.h"
#include "lesson/lesson_sequence.h"
#include "platform/leave_signals.h"
#include "platform/sdl_window_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

namespace {

constexpr lesson::ProgramSpec program{
    "lesson", "[OPTION]...",
    "Subtracting fractions with borrowing: a lesson for one pupil, full screen.", {}};

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = lesson::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;

    platform::catch_leave_signals();
    platform::SdlWindowBackend window;
    toolkit::use_backend(&window);
    return toolkit::run_to_end(run_lesson);
}
