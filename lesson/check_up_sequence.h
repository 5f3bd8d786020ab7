#pragma once
// The check-up instead of the lesson: its card, the twenty items one by one, and a closing
// card; the end row then holds the probability of each skill that the marks give.

namespace lesson {

// Opens the surface, runs the check-up, clears the screen and closes the surface.
void run_check_up();

}  // namespace lesson
