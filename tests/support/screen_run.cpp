/*
 * Runs lesson routines inside the test process and records what they do to the surface. Both entry
 * points wrap their routine in a body for run_from_fresh_state, which resets the globals, installs
 * a headless back end and a Recorder, and runs the body to its end. The Recorder copies the
 * surface as event lines arrive, filling the ScreenRun that the tests then query.
 */
#include "support/screen_run.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>

#include "lesson/lesson_sequence.h"
#include "platform/headless_backend.h"
#include "toolkit/event_log.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/program_end.h"
#include "toolkit/prompting.h"
#include "toolkit/surface_setup.h"
#include "toolkit/text_output.h"

namespace testing_support {

namespace {

class Recorder : public toolkit::EventLog {
public:
    explicit Recorder(ScreenRun& run) : run_(run) {}

    // An event is logged before it acts, so the surface seen here is the result of the events
    // before it. A flood fill is therefore measured when the next event arrives, and one with no
    // event after it gets no entry in floods.
    void record(const std::string& line, Moment moment) override {
        const toolkit::PixelBuffer& surface = toolkit::surface_pixels();
        // The surface now shows what the previous event did.
        if (pending_flood_) finish_flood(surface);
        run_.trace.push_back(line);
        // Taken after the push, the size is this line's number counted from 1, the same numbering
        // lines_starting returns.
        if (moment == Moment::blocking) run_.frames[run_.trace.size()] = surface;
        if (moment == Moment::closing) run_.final_surface = surface;
        if (line.rfind("floodfill ", 0) == 0) {
            pending_flood_ = FloodEffect{run_.trace.size(), line};
            before_flood_ = surface;
        }
    }

private:
    void finish_flood(const toolkit::PixelBuffer& after) {
        FloodEffect effect = *pending_flood_;
        pending_flood_.reset();
        // Left and top start beyond the far edges, as right and bottom start at -1, so the first
        // changed pixel sets all four. Changes at (10, 5) and (12, 9) give left 10, top 5, right
        // 12, bottom 9. A fill that changes nothing keeps this inverted box, with changed at 0.
        effect.left = toolkit::surface_width;
        effect.top = toolkit::surface_height;
        for (int y = 0; y < toolkit::surface_height; ++y)
            for (int x = 0; x < toolkit::surface_width; ++x)
                if (after.at(x, y) != before_flood_.at(x, y)) {
                    ++effect.changed;
                    effect.left = std::min(effect.left, x);
                    effect.right = std::max(effect.right, x);
                    effect.top = std::min(effect.top, y);
                    effect.bottom = std::max(effect.bottom, y);
                }
        run_.floods.push_back(effect);
    }

    ScreenRun& run_;
    std::optional<FloodEffect> pending_flood_;
    toolkit::PixelBuffer before_flood_;
};

}  // namespace

void reset_lesson_state() {
    correct_count = 0;
    tried_count = 0;
    last_key = 0;
    text_x = 0;
    text_y = 0;
    graph_driver = DETECT;
    graph_mode = 0;
    // Clears all 80 bytes, not just the first, so no tail of an earlier run's answer remains; each
    // buffer must be at least that long.
    for (char* answer : {answer_1, answer_2, answer_3, answer_4}) std::memset(answer, 0, 80);
}

namespace {

ScreenRun run_from_fresh_state(const std::function<void()>& body, const std::string& keys) {
    ScreenRun run;
    platform::TextKeys input(keys);
    platform::HeadlessBackend backend(input);
    Recorder recorder(run);
    reset_lesson_state();
    toolkit::use_backend(&backend);
    toolkit::set_event_log(&recorder);
    run.status = toolkit::run_to_end(body);
    // The recorder is a local, so the log must let go of it before this function returns.
    toolkit::set_event_log(nullptr);
    return run;
}

}  // namespace

const toolkit::PixelBuffer& ScreenRun::frame_before(const std::string& prefix,
                                                     std::size_t nth) const {
    const auto numbers = lines_starting(prefix);
    if (nth >= numbers.size() || !frames.count(numbers[nth]))
        throw std::out_of_range("no frame before " + prefix);
    return frames.at(numbers[nth]);
}

ScreenRun run_screen(void (*routine)(), const std::string& keys) {
    // A routine of the lesson's table runs as its entry there; any other as a screen of its own.
    lesson::LessonScreen alone{{"screen_under_test", 0, ""}, routine, ""};
    // Matched by function pointer; the loop runs on, so the last entry sharing a routine wins.
    for (const lesson::LessonScreen& screen : lesson::lesson_screens())
        if (screen.routine == routine) alone = screen;
    return run_from_fresh_state([alone] { run_one_screen(alone); }, keys);
}

ScreenRun run_lesson_in_process(std::string_view first, const std::string& keys) {
    const lesson::LessonScreen* start = lesson::screen_started_as(first);
    // An unknown name throws here, before any lesson state is reset.
    if (!start) throw std::invalid_argument("no screen to start at called " + std::string(first));
    return run_from_fresh_state([start] { run_lesson_from(*start); }, keys);
}

}  // namespace testing_support
