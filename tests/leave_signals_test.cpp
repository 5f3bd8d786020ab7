// A leave signal is noted and wakes whoever waits, so that no wait has to look for it; a run
// that shows no lesson gives the signals back, and a closed pipe is then a write that fails.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "platform/window/leave_signals.h"

namespace {

constexpr int woken_and_noted = 7;
constexpr int went_on = 8;

std::promise<void> woken;

// Each runs in a child process of its own: the signals stay blocked in every thread it starts.
[[noreturn]] void catch_and_send(int signal) {
    platform::catch_leave_signals();
    platform::wake_on_leave_signal([] { woken.set_value(); });
    kill(getpid(), signal);
    // Bounded only so that a fault cannot hang the suite.
    const bool was_woken =
        woken.get_future().wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    std::exit(was_woken && platform::leave_signal_caught() ? woken_and_noted : 1);
}

[[noreturn]] void release_then_send(int signal) {
    platform::catch_leave_signals();
    platform::release_leave_signals();
    kill(getpid(), signal);
    std::exit(went_on);
}

[[noreturn]] void catch_send_then_release(int signal) {
    platform::catch_leave_signals();
    platform::wake_on_leave_signal([] { woken.set_value(); });
    kill(getpid(), signal);
    woken.get_future().wait_for(std::chrono::seconds(20));
    platform::release_leave_signals();
    std::exit(went_on);
}

// Writing to a pipe whose reader is gone fails with EPIPE, and the program goes on.
[[noreturn]] void write_to_a_closed_pipe_after_release() {
    platform::catch_leave_signals();
    platform::release_leave_signals();
    int ends[2];
    if (pipe(ends) != 0) std::exit(1);
    close(ends[0]);
    const bool failed_with_epipe = write(ends[1], "x", 1) < 0 && errno == EPIPE;
    std::exit(failed_with_epipe ? went_on : 1);
}

struct ProgramRun {
    int status = -1;
    std::string error_output;
};

// `arguments` (the program first) with standard output a pipe whose reader has gone, and
// SIGPIPE at its default action, as a shell leaves it for `program | head -c0`.
ProgramRun run_into_a_closed_pipe(std::vector<std::string> arguments) {
    int output[2], errors[2];
    if (pipe(output) != 0 || pipe(errors) != 0) return {};
    close(output[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(output[1]);
    close(errors[1]);
    ProgramRun run;
    char piece[4096];
    for (ssize_t got; (got = read(errors[0], piece, sizeof piece)) > 0;) run.error_output.append(piece, got);
    close(errors[0]);
    int raw = 0;
    if (spawned != 0 || waitpid(child, &raw, 0) != child) return run;
    // A death by a signal shows as 128 + its number, as a shell shows it.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return run;
}

}  // namespace

TEST(LeaveSignals, each_leave_signal_is_noted_and_wakes_the_waiter) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(catch_and_send(signal), testing::ExitedWithCode(woken_and_noted), "");
    }
}

TEST(LeaveSignals, once_released_they_end_the_program_by_default_and_sigpipe_is_ignored) {
    for (const int signal : {SIGINT, SIGTERM, SIGUSR1}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(release_then_send(signal), testing::KilledBySignal(signal), "");
        // One caught before the release is not lost: the release ends the program with it.
        EXPECT_EXIT(catch_send_then_release(signal), testing::KilledBySignal(signal), "");
    }
    EXPECT_EXIT(release_then_send(SIGPIPE), testing::ExitedWithCode(went_on), "");
    EXPECT_EXIT(catch_send_then_release(SIGPIPE), testing::ExitedWithCode(went_on), "");
    EXPECT_EXIT(write_to_a_closed_pipe_after_release(), testing::ExitedWithCode(went_on), "");
}

TEST(ProgramEnds, output_into_a_closed_pipe_ends_with_3_and_says_why) {
    const std::string record = LESSON_SOURCE_DIR "/docs/report/example-record.csv";
    const std::vector<std::vector<std::string>> runs = {
        {LESSON, "--help"},
        {LESSON, "--version"},
        {LESSON, "--results-summary", record},
        {LESSON, "--results-report", record, "--output", "-"},
        {LESSON_REPLAY, "--help"},
        {LESSON_REPLAY, "--version"},
        {LESSON_REPLAY, "--trace", "/dev/stdout", "--screen", "show_title"},
    };
    for (const auto& arguments : runs) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const ProgramRun run = run_into_a_closed_pipe(arguments);
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.error_output.find(": Broken pipe\n"), std::string::npos) << run.error_output;
    }
}
