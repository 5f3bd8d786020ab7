#pragma once
// SIGINT, SIGTERM and SIGHUP (the terminal or the session closing), and SIGUSR1, SIGUSR2,
// SIGALRM and SIGPIPE sent by another program, as the pupil leaving: the lesson closes its
// surface and ends with 1, as when the window is closed, and its record gets its end row. A
// thread of its own takes the signals and wakes whoever waits, so no wait has to look for them
// now and then. A hang-up that was ignored when the program started (nohup) stays ignored.
// A SIGPIPE the program raises itself, by writing to a closed pipe, only fails that write.

namespace platform {

// Call first in main, before any other thread starts and before anything that takes time:
// every thread started later inherits the signals blocked, so that only the signal thread
// takes them, and a signal however early is a leaving that the record can still end with.
void catch_leave_signals();
bool leave_signal_caught();
// `wake` is called on the signal thread once a signal is caught, or nothing when null; it must
// be safe to call from any thread. Once this returns, the previous `wake` is no longer running.
void wake_on_leave_signal(void (*wake)());

// For a run of the program that shows no lesson (its help, the summary, the report): from now
// on the signals end it as they would have by default, and SIGPIPE is ignored, so that a
// closed pipe is a write that fails with its reason. A signal caught already ends it now.
// Call on the main thread.
void release_leave_signals();

}  // namespace platform
