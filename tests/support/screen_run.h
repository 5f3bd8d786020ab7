#pragma once
// Runs one screen routine inside the test process on the headless back end, from the
// program's fresh state, and keeps what happened: the trace, the surface at every wait and
// read, and what each flood fill changed.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/lesson_sequence.h"
#include "support/recorded_trace.h"
#include "toolkit/raster/pixel_buffer.h"

namespace testing_support {

struct FloodEffect {
    std::size_t line = 0;  // its trace line, from 1
    std::string event;     // the trace line itself
    int changed = 0;       // pixels whose colour it changed
    int left = 0, top = 0, right = -1, bottom = -1;  // their bounding box
};

struct ScreenRun : RecordedTrace {
    int status = -1;
    // The surface just before each delay, getch and gets, by trace line number.
    std::map<std::size_t, toolkit::PixelBuffer> frames;
    toolkit::PixelBuffer final_surface;  // as it was when the surface was closed
    std::vector<FloodEffect> floods;

    // The surface before the `nth` (from 0) trace line that starts with `prefix`.
    const toolkit::PixelBuffer& frame_before(const std::string& prefix, std::size_t nth = 0) const;
};

// The state the program starts with, so that runs in one process do not see each other.
void reset_lesson_state();

// `routine` runs between initgraph and a closing clearviewport and closegraph, as the replay
// tool's --screen does; `keys` is what the pupil types.
ScreenRun run_screen(void (*routine)(), const std::string& keys);
// The lesson from the screen that --start calls `first` to the score, as the lesson program
// runs it.
ScreenRun run_lesson_in_process(std::string_view first, const std::string& keys);

}  // namespace testing_support
