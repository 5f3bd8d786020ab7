#include "platform/leave_signals.h"

#include <signal.h>

namespace platform {

namespace {

volatile sig_atomic_t caught = 0;

void note_leave_signal(int) { caught = 1; }

}  // namespace

void catch_leave_signals() {
    // No SA_RESTART: a signal then also cuts short the window's wait for events.
    struct sigaction action {};
    action.sa_handler = note_leave_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool leave_signal_caught() { return caught != 0; }

}  // namespace platform
