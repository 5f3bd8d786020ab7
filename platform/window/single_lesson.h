#pragma once
// One lesson at a time for an account on a display: the first start holds a lock and listens
// on a socket, both in the account's runtime folder ($XDG_RUNTIME_DIR); a later start on that
// display finds the lock held, asks the running lesson through the socket to come to the
// front, and ends. The running lesson answers each request with one byte once it has passed
// it to its window; a later start waits about two seconds for that answer at most, so that a
// stopped lesson (Ctrl+Z, SIGSTOP) cannot hold it up, and starts no lesson of its own then
// either: two lessons on one display would be the very thing the lock is there to prevent.
// Lessons on other displays (another seat, a test's own X server) are apart.
// Where no runtime folder is the account's alone (unset, or open to others), there is no
// guard: every start runs a lesson, as it would anyway.

namespace platform {

enum class LessonClaim {
    ours,             // this process is the lesson here
    brought_forward,  // another lesson runs here and answered that it comes to the front
    not_answering,    // another lesson holds the lock here but did not answer in time
    left,             // a leave signal came while this start waited for the answer
};

// Call in main once leave signals are caught and before the window opens.
LessonClaim claim_the_lesson();

// `bring_forward` is called on the listening thread each time a later start asks, or nothing
// when null; it must be safe to call from any thread. Once this returns, the previous
// `bring_forward` is no longer running.
void on_second_start(void (*bring_forward)());

}  // namespace platform
