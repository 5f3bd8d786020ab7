#pragma once
// SIGINT, SIGTERM and SIGHUP (the terminal or the session closing) as the pupil leaving: the
// lesson closes its surface and ends with 1, as when the window is closed. A thread of its own
// takes the signals and wakes whoever waits, so no wait has to look for them now and then.
// A hang-up that was ignored when the program started (nohup) stays ignored.

namespace platform {

// Call first in main, before any other thread starts: every thread started later inherits the
// signals blocked, so that only the signal thread takes them.
void catch_leave_signals();
bool leave_signal_caught();
// `wake` is called on the signal thread once a signal is caught, or nothing when null; it must
// be safe to call from any thread. Once this returns, the previous `wake` is no longer running.
void wake_on_leave_signal(void (*wake)());

}  // namespace platform
