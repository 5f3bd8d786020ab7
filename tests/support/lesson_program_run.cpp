#include "support/lesson_program_run.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

LessonProgramRun run_lesson_program(const std::string& arguments, const std::string& environment) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lesson-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the run");
    const std::filesystem::path folder = pattern;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                                " timeout 20 '" LESSON "' " + arguments + " < /dev/null > '" +
                                (folder / "out").string() + "' 2> '" + (folder / "err").string() + "'";
    const int raw = std::system(command.c_str());
    LessonProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto read = [&folder](const char* name) {
        std::ostringstream text;
        text << std::ifstream(folder / name, std::ios::binary).rdbuf();
        return text.str();
    };
    run.output = read("out");
    run.error_output = read("err");
    std::filesystem::remove_all(folder);
    return run;
}

}  // namespace testing_support
