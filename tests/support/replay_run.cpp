/*
 * Runs the replay program through the shell in a new temporary folder. The call blocks until it
 * exits, then loads the trace and both output streams into the result. Frames stay on disk as PNG
 * files and are decoded on request, so the folder must still exist then.
 */
#include "support/replay_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/png_read.h"
#include "support/temp_folder.h"

namespace testing_support {

toolkit::PixelBuffer ReplayRun::frame(std::size_t line_number) const {
    char name[16];
    std::snprintf(name, sizeof name, "%05zu.png", line_number);
    return read_png_frame(folder / "frames" / name).pixels;
}

toolkit::PixelBuffer ReplayRun::final_frame() const {
    return read_png_frame(folder / "frames" / "final.png").pixels;
}

ReplayRun run_replay(const std::string& keys, const std::string& arguments,
                     const ReplayOutput& output) {
    ReplayRun run;
    run.folder = make_temp_folder("lesson-replay");
    // The unnamed stream closes at the end of this statement, so the keys are on disk before the
    // shell opens them.
    std::ofstream(run.folder / "keys", std::ios::binary) << keys;
    std::string command = "cd '" + run.folder.string() + "' && ";
    // The inner sh takes the frames folder as $0 and the replay command appended below as "$@".
    // The mount ends with that process, so its frames cannot be read back afterwards.
    if (!output.frames_mount.empty())
        command += "mkdir -p '" + output.frames + "' && unshare -m sh -c 'mount -t tmpfs -o " +
                   output.frames_mount + " lesson-frames \"$0\" && exec \"$@\"' '" +
                   output.frames + "' ";
    command += std::string("'") + LESSON_REPLAY + "' ";
    if (output.traced) command += "--trace '" + output.trace + "' ";
    if (output.framed) command += "--frames '" + output.frames + "' ";
    command += arguments + " < keys > output 2> errors";
    const int raw = std::system(command.c_str());
    // Stays -1 unless the shell itself exited normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (output.traced && output.trace == ReplayOutput{}.trace) {
        std::istringstream lines(file_text(run.folder / "trace"));
        for (std::string line; std::getline(lines, line);) run.trace.push_back(line);
    }
    run.output = file_text(run.folder / "output");
    run.error_output = file_text(run.folder / "errors");
    return run;
}

bool can_mount_frames() {
    return std::system("unshare -m sh -c 'mount -t tmpfs lesson-frames /mnt' 2>/dev/null") == 0;
}

}  // namespace testing_support
