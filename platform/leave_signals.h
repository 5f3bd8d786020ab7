#pragma once
// SIGINT and SIGTERM as the pupil leaving: the handler only sets a flag, which the window back
// end polls, so the lesson closes its surface and ends with 1 as when the window is closed.

namespace platform {

void catch_leave_signals();
bool leave_signal_caught();

}  // namespace platform
