#include "platform/window/leave_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

namespace {

std::atomic<bool> caught{false};
std::mutex wake_mutex;
void (*wake_waiter)() = nullptr;

sigset_t leave_signals;
// Whether the signals have been given back to their default actions, and the one caught
// before then: both under one lock, so that a signal taken while they are given back is
// neither lost nor passed on twice.
std::mutex release_mutex;
bool released = false;
int caught_first = 0;

// Sent again to the process, whose main thread no longer blocks it, so that its own action
// (ending the program, or nothing for SIGPIPE) takes place there.
void pass_on(int signal) { kill(getpid(), signal); }

void take_leave_signals() {
    int signal = 0;
    while (sigwait(&leave_signals, &signal) == 0) {
        {
            const std::lock_guard lock(release_mutex);
            if (released) {
                pass_on(signal);
                continue;
            }
            if (caught_first == 0) caught_first = signal;
        }
        // Noted before the waiter is woken, so that a waiter about to wait sees it either way.
        caught = true;
        const std::lock_guard lock(wake_mutex);
        if (wake_waiter) wake_waiter();
    }
}

bool ignored_at_start(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

}  // namespace

void catch_leave_signals() {
    sigemptyset(&leave_signals);
    // SIGINT is taken even when ignored at start, as a shell starts background programs: a
    // `kill -INT` still means leaving. An ignored hang-up is nohup's own request.
    for (const int signal : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE})
        sigaddset(&leave_signals, signal);
    if (!ignored_at_start(SIGHUP)) sigaddset(&leave_signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &leave_signals, nullptr);
    std::thread(take_leave_signals).detach();
}

bool leave_signal_caught() { return caught; }

void wake_on_leave_signal(void (*wake)()) {
    const std::lock_guard lock(wake_mutex);
    wake_waiter = wake;
}

void release_leave_signals() {
    // Ignoring SIGPIPE also drops one that a write to a closed pipe left pending here.
    signal(SIGPIPE, SIG_IGN);
    pthread_sigmask(SIG_UNBLOCK, &leave_signals, nullptr);
    const std::lock_guard lock(release_mutex);
    released = true;
    if (caught_first != 0) pass_on(caught_first);
}

}  // namespace platform
