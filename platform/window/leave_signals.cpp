#include "platform/window/leave_signals.h"

#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

namespace {

std::atomic<bool> caught{false};
std::mutex wake_mutex;
void (*wake_waiter)() = nullptr;

void take_leave_signals(sigset_t signals) {
    int signal = 0;
    while (sigwait(&signals, &signal) == 0) {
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
    sigset_t signals;
    sigemptyset(&signals);
    // SIGINT is taken even when ignored at start, as a shell starts background programs: a
    // `kill -INT` still means leaving. An ignored hang-up is nohup's own request.
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (!ignored_at_start(SIGHUP)) sigaddset(&signals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread(take_leave_signals, signals).detach();
}

bool leave_signal_caught() { return caught; }

void wake_on_leave_signal(void (*wake)()) {
    const std::lock_guard lock(wake_mutex);
    wake_waiter = wake;
}

}  // namespace platform
