// A second start next to a running lesson: brought to the front only when the running lesson
// answers; next to a stopped one it says so, starts none, and a leave signal ends it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/window/single_lesson.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::file_text;
using testing_support::TempFolder;

// The running lesson, in a child process of its own that holds the lock and answers on the
// display the second starts use; it never opens a window.
class RunningLesson {
public:
    explicit RunningLesson(const fs::path& runtime) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            const char ours = platform::claim_the_lesson() == platform::LessonClaim::ours;
            platform::on_second_start([] {});
            [[maybe_unused]] const ssize_t told = write(ready[1], &ours, 1);
            for (;;) pause();
        }
        close(ready[1]);
        char ours = 0;
        claimed_ = read(ready[0], &ours, 1) == 1 && ours;
        close(ready[0]);
    }
    ~RunningLesson() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    RunningLesson(const RunningLesson&) = delete;
    RunningLesson& operator=(const RunningLesson&) = delete;

    bool claimed() const { return claimed_; }
    void stop() const { kill(pid_, SIGSTOP); }

private:
    pid_t pid_ = -1;
    bool claimed_ = false;
};

struct SecondStart {
    int status;
    std::string said;
};

// `count` second starts of the lesson program at once, each run through `wrapper` (a command
// before the program, or nothing) with `environment` added; what each ended with and said. A
// start that hangs is killed, so that the test fails rather than waits.
std::vector<SecondStart> start_again(const fs::path& runtime, int count,
                                     const std::string& wrapper = "",
                                     const std::string& environment = "") {
    const TempFolder out;
    std::string command = "cd '" + out.path.string() + "' && for i in $(seq " +
                          std::to_string(count) + "); do (env -u DISPLAY -u WAYLAND_DISPLAY " +
                          "XDG_RUNTIME_DIR='" + runtime.string() + "' " + environment +
                          " timeout -k 5 20 " + wrapper +
                          " '" LESSON "' --window </dev/null >/dev/null 2>said.$i; " +
                          "echo $? >status.$i) & done; wait";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<SecondStart> starts;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        starts.push_back({std::atoi(file_text(out.path / ("status." + n)).c_str()),
                          file_text(out.path / ("said." + n))});
    }
    return starts;
}

}  // namespace

TEST(SingleLesson, a_second_start_is_brought_to_the_front_only_when_the_running_lesson_answers) {
    const TempFolder runtime;
    const RunningLesson running(runtime.path);
    ASSERT_TRUE(running.claimed());
    for (const SecondStart& start : start_again(runtime.path, 2)) {
        EXPECT_EQ(start.status, 0);
        EXPECT_EQ(start.said, "lesson: a lesson is running already: it was brought to the front\n");
    }
}

TEST(SingleLesson, next_to_a_stopped_lesson_a_start_gives_up_and_starts_none_or_ends_on_sigterm) {
    const TempFolder runtime;
    const RunningLesson running(runtime.path);
    ASSERT_TRUE(running.claimed());
    running.stop();
    // More than its queue of requests holds, so that the later ones find it full. A start that
    // ran a lesson would end with 255: there is no display.
    for (const SecondStart& start : start_again(runtime.path, 8)) {
        EXPECT_EQ(start.status, 1);
        EXPECT_EQ(start.said, "lesson: a lesson is running already but does not answer (stopped, "
                              "perhaps): no other is started\n");
    }
    // SIGTERM while it waits ends it as leaving, with nothing more said.
    // Under the sanitizers, the leak check's stopping of every thread at exit was seen to hang
    // for good in a start ended so while its signal thread waits: the check is left out here.
    const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
    const std::string no_leak_check =
        sanitizer_options ? "ASAN_OPTIONS='" + std::string(sanitizer_options) + ":detect_leaks=0'" : "";
    for (const SecondStart& start :
         start_again(runtime.path, 2, "timeout --preserve-status -s TERM 0.3", no_leak_check)) {
        EXPECT_EQ(start.status, 1);
        EXPECT_EQ(start.said, "");
    }
}
