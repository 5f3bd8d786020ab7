// lesson-replay: runs the lesson on a surface in memory, keys from standard input, and
// records what it does as a trace and as frames.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "lesson/lesson_sequence.h"
#include "platform/headless_backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"
#include "tools/screen_table.h"
#include "tools/trace_recorder.h"

namespace {

constexpr int usage_status = 2;

int usage(const char* problem) {
    std::fprintf(stderr, "lesson-replay: %s\n", problem);
    std::fputs("usage: lesson-replay [--trace FILE] [--frames DIR] [--screen ROUTINE] < KEYS\n",
               stderr);
    return usage_status;
}

}  // namespace

int main(int argc, char** argv) {
    tools::ScreenRoutine chosen_screen = nullptr;
    std::string trace_path;
    std::string frames_dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) return usage("each option takes a value");
        const char* value = argv[++i];
        if (option == "--trace" && trace_path.empty()) {
            trace_path = value;
        } else if (option == "--frames" && frames_dir.empty()) {
            frames_dir = value;
        } else if (option == "--screen" && !chosen_screen) {
            chosen_screen = tools::find_screen(value);
            if (!chosen_screen) return usage("no such screen routine");
        } else {
            return usage("unknown or repeated option");
        }
    }
    if (!frames_dir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(frames_dir, error);
        if (error) return usage("cannot make the frames folder");
    }
    tools::TraceRecorder recorder(trace_path, frames_dir);
    if (!recorder.ok()) return usage("cannot write the trace file");

    std::ios::sync_with_stdio(false);
    platform::HeadlessBackend backend(std::cin);
    toolkit::use_backend(&backend);
    toolkit::set_event_log(&recorder);
    // One screen starts from the program's own fresh state: this process runs nothing else.
    const int status = toolkit::run_to_end([chosen_screen] {
        if (chosen_screen)
            run_one_screen(chosen_screen);
        else
            run_lesson();
    });
    toolkit::set_event_log(nullptr);
    return status;
}
