// drawing-bench: the lesson's public drawing calls, a frame's PNG and the whole lesson in
// process, each timed beside its reference; prints one figure a line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "lesson/lesson_sequence.h"
#include "platform/headless_backend.h"
#include "toolkit/event_log.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/marks.h"
#include "toolkit/program_end.h"
#include "toolkit/program_name.h"
#include "toolkit/surface_setup.h"
#include "tools/replay/png_frame.h"

using bench::Target;

namespace {

constexpr long surface_bytes = toolkit::surface_width * toolkit::surface_height;

std::array<std::uint8_t, surface_bytes> scratch;

// The reference of most figures: memset of as many bytes as the call changes, in
// surface-sized pieces.
bench::Pass memset_of(long bytes) {
    return [bytes] {
        for (long left = bytes; left > 0; left -= surface_bytes) {
            std::memset(scratch.data(), 1, std::min(left, surface_bytes));
            benchmark::ClobberMemory();
        }
    };
}

std::string memset_name(long bytes) { return "memset of " + std::to_string(bytes) + " bytes"; }

// A surface open on a back end with no keys, cleared, drawing in WHITE with a LIGHTRED fill.
void open_surface() {
    static platform::TextKeys no_keys;
    static platform::HeadlessBackend backend(no_keys);
    toolkit::use_backend(&backend);
    std::int16_t driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, LIGHTRED);
}

// How many pixels `draw` changes on a cleared surface.
long pixels_changed_by(const bench::Pass& draw) {
    open_surface();
    draw();
    const auto& pixels = toolkit::surface_pixels().pixels;
    return std::count_if(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p != BLACK; });
}

// A drawing call timed against memset of the bytes it changes, on a surface made by `prepare`.
void add_drawing(const std::string& name, const bench::Pass& draw, Target target = {},
                 const bench::Pass& prepare = open_surface) {
    const long changed = pixels_changed_by(draw);
    bench::add_figure({name, draw, memset_name(changed), memset_of(changed), target, prepare});
}

std::string read_file(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::string& all_right_keys() {
    static const std::string keys = read_file(ALL_RIGHT_KEYS);
    return keys;
}

// The whole lesson on the headless back end, every answer right, time virtual.
int run_whole_lesson() {
    platform::TextKeys keys(all_right_keys());
    platform::HeadlessBackend backend(keys);
    toolkit::use_backend(&backend);
    correct_count = 0;
    tried_count = 0;
    return toolkit::run_to_end(run_lesson);
}

// Watches one lesson: the pixels its drawing changes, and every frame it shows.
class LessonWatcher : public toolkit::EventLog {
public:
    void record(const std::string&, Moment moment) override {
        const toolkit::PixelBuffer& surface = toolkit::surface_pixels();
        for (long i = 0; i < surface_bytes; ++i) changed_ += surface.pixels[i] != last_.pixels[i];
        last_ = surface;
        if (moment != Moment::drawing) frames_.push_back(surface);
    }

    long changed() const { return changed_; }
    const std::vector<toolkit::PixelBuffer>& frames() const { return frames_; }

private:
    toolkit::PixelBuffer last_;
    long changed_ = 0;
    std::vector<toolkit::PixelBuffer> frames_;
};

// Writes the lesson's frames in turn, one a pass, each into a new file as the replay tool does.
using FrameWriter = void (*)(const std::string& path, const toolkit::PixelBuffer&);
bench::Pass each_frame_in_turn(const std::vector<toolkit::PixelBuffer>& frames,
                               const std::string& path, FrameWriter write) {
    return [&frames, path, write, next = std::size_t{0}]() mutable {
        std::remove(path.c_str());
        write(path, frames[next++ % frames.size()]);
    };
}

void write_raw_frame(const std::string& path, const toolkit::PixelBuffer& frame) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fwrite(frame.pixels.data(), 1, frame.pixels.size(), file);
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    toolkit::set_program_name("drawing-bench");
    LessonWatcher lesson;
    toolkit::set_event_log(&lesson);
    const int status = run_whole_lesson();
    toolkit::set_event_log(nullptr);
    if (status != 0) {
        toolkit::report_problem(std::string("the lesson on ") + ALL_RIGHT_KEYS + " ended with " +
                                std::to_string(status) + ", not 0");
        return 2;
    }

    // The flood fills: the lesson's first box (its outline 70 x 37) and the cleared surface.
    bench::add_figure({"flood fill, whole cleared surface", [] { floodfill(320, 240, WHITE); },
                       memset_name(surface_bytes), memset_of(surface_bytes),
                       {Target::Kind::ratio_at_most, 8}, open_surface});
    const auto open_with_box = [] {
        open_surface();
        rectangle(75, 52, 144, 88);
    };
    bench::add_figure({"flood fill, one 70 x 36 box", [] { floodfill(85, 74, WHITE); },
                       "bar of the same box", [] { bar(76, 53, 143, 87); },
                       {Target::Kind::ratio_at_most, 4}, open_with_box});

    add_drawing("bar, one 70 x 37 box", [] { bar(75, 52, 144, 88); });
    add_drawing("line, 640 x 480 diagonal", [] { line(0, 0, 639, 479); });
    add_drawing("ellipse, borrow ring 127 x 35", [] { ellipse(145, 70, 90, -270, 127, 35); });
    add_drawing("text, stroked font at label size", [] {
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
        outtextxy(10, 10, "BORROW ONE WHOLE AND MAKE IT EIGHTHS");
    });
    add_drawing("text, bitmap font at size 6", [] {
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 6);
        outtextxy(61, 95, "SUBTRACTING");
    });

    // A frame's PNG, the lesson's frames in turn, against writing their raw bytes. The replay
    // writes its frames on several threads: the budget of all of them (10 ms) is held by the
    // replay's own figure, in bench/run.
    const std::string frame_path =
        (std::filesystem::temp_directory_path() / ("drawing-bench-" + std::to_string(getpid()) + ".png"))
            .string();
    const auto& frames = lesson.frames();
    bench::add_figure({"PNG of one frame, the lesson's frames in turn",
                       each_frame_in_turn(frames, frame_path,
                                          [](const std::string& path, const toolkit::PixelBuffer& frame) {
                                              tools::write_png_frame(path, frame);
                                          }),
                       "raw bytes to a new file",
                       each_frame_in_turn(frames, frame_path, write_raw_frame), Target{}});

    bench::add_figure({"whole lesson in process, all right", [] { run_whole_lesson(); },
                       memset_name(lesson.changed()), memset_of(lesson.changed()),
                       {Target::Kind::seconds_under, 3e-3}});

    const int missed = bench::run_figures(argc, argv);
    std::filesystem::remove(frame_path);
    return missed == 0 ? 0 : 1;
}
