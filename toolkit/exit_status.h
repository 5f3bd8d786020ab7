#pragma once
// The statuses every program ends with besides the lesson's own (0 at its end, 1 when the pupil
// left, 255 with no display), so that each means one thing wherever it comes from.
namespace toolkit {

constexpr int usage_status = 2;           // a bad command line
constexpr int output_failure_status = 3;  // output that could not be written in full
constexpr int unreadable_record_status = 4;  // a results record that was asked for cannot be read

}  // namespace toolkit
