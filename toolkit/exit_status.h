#pragma once
// The statuses every program ends with, so that each means one thing wherever it comes from.
namespace toolkit {

constexpr int success_status = 0;         // the lesson's end, or the work asked for done
constexpr int left_status = 1;            // the pupil left: ESC, the window closed, the keys ran out
constexpr int usage_status = 2;           // a bad command line
constexpr int output_failure_status = 3;  // output that could not be written in full
constexpr int unreadable_record_status = 4;  // a results record that was asked for cannot be read
constexpr int no_display_status = 255;    // no display to show the lesson on

}  // namespace toolkit
