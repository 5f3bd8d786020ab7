// A leave signal is noted and wakes whoever waits, so that no wait has to look for it.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>

#include "platform/window/leave_signals.h"

namespace {

constexpr int woken_and_noted = 7;

std::promise<void> woken;

// Runs in a child process of its own: the signals stay blocked in every thread it starts.
[[noreturn]] void catch_and_send(int signal) {
    platform::catch_leave_signals();
    platform::wake_on_leave_signal([] { woken.set_value(); });
    kill(getpid(), signal);
    // Bounded only so that a fault cannot hang the suite.
    const bool was_woken =
        woken.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    std::exit(was_woken && platform::leave_signal_caught() ? woken_and_noted : 1);
}

}  // namespace

TEST(LeaveSignals, each_leave_signal_is_noted_and_wakes_the_waiter) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(catch_and_send(signal), testing::ExitedWithCode(woken_and_noted), "");
    }
}
