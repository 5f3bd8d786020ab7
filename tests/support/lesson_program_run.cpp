/*
 * Has the shell send the program's two output streams to files in a temporary folder, and reads
 * them back once it has ended.
 */
#include "support/lesson_program_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace testing_support {

LessonProgramRun run_lesson_program(const std::string& arguments, const std::string& environment) {
    const TempFolder scratch;
    const std::filesystem::path& folder = scratch.path;
    // A program that outlasts the stop at 20 s is killed 5 s later.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                                " timeout -k 5 20 '" LESSON "' " + arguments + " < /dev/null > '" +
                                (folder / "out").string() + "' 2> '" + (folder / "err").string() + "'";
    const int raw = std::system(command.c_str());
    LessonProgramRun run;
    // `raw` is a wait status: on Linux exit code 3 arrives as 768. -1 means no normal exit.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.output = file_text(folder / "out");
    run.error_output = file_text(folder / "err");
    return run;
}

}  // namespace testing_support
