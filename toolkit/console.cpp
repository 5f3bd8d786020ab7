/*
 * Passes each wait and read to the back end in force, so one must be chosen before any of them is
 * called. An empty or false answer means the pupil has left, which closes the surface and ends the
 * program instead of returning. A delay is logged before it starts, a key or a line after it
 * arrives.
 */
#include "toolkit/console.h"

#include <cstring>
#include <string>

#include "toolkit/event_log.h"
#include "toolkit/exit_status.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

namespace {

int cursor_column = 1;

[[noreturn]] void pupil_left() {
    closegraph();
    toolkit::end_program(toolkit::left_status);
}

}  // namespace

void delay(int milliseconds) {
    toolkit::log_event([&] { return "delay " + std::to_string(milliseconds); },
                       toolkit::EventLog::Moment::blocking);
    if (!toolkit::current_backend().wait(milliseconds)) pupil_left();
}

int getch() {
    const auto key = toolkit::current_backend().read_key();
    if (!key) pupil_left();
    toolkit::log_event([&] { return "getch " + std::to_string(*key); },
                       toolkit::EventLog::Moment::blocking);
    return *key;
}

void gotoxy(int column, int row) {
    toolkit::log_event([&] {
        return "gotoxy " + std::to_string(column) + " " + std::to_string(row);
    });
    cursor_column = column;
}

void read_console_line(char* buffer, std::size_t capacity) {
    const auto typed = toolkit::current_backend().read_line(cursor_column);
    if (!typed) pupil_left();
    // One byte is held back for the terminator: with a capacity of 5, "abcdef" is stored and
    // logged as "abcd".
    const std::string kept = typed->substr(0, capacity - 1);
    std::memcpy(buffer, kept.c_str(), kept.size() + 1);
    toolkit::log_event([&] { return "gets " + toolkit::quoted(kept); },
                       toolkit::EventLog::Moment::blocking);
}
