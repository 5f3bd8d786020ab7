#include "platform/window/single_lesson.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/window/leave_signals.h"

namespace platform {

namespace {

std::mutex bring_forward_mutex;
void (*bring_forward_now)() = nullptr;

// The running lesson's answer to a request, once it has passed it on.
constexpr char coming_forward = 'F';
using Clock = std::chrono::steady_clock;
constexpr auto answer_time = std::chrono::seconds(2);

// The runtime folder, when it is the account's alone: a socket there can only be reached by
// the account itself, so nobody else can answer for its lesson or keep it from starting.
std::optional<std::string> private_runtime_folder() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (!folder || folder[0] != '/') return std::nullopt;
    struct stat status {};
    if (stat(folder, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid() ||
        (status.st_mode & 077) != 0)
        return std::nullopt;
    return std::string(folder);
}

// The display the window will open on, as a file name: another display is another lesson.
std::string display_name() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) display = std::getenv("WAYLAND_DISPLAY");
    std::string name = display && *display ? display : "console";
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) c = '_';
    return name;
}

std::optional<sockaddr_un> socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return std::nullopt;  // too long to be named
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Each connection is one request to come to the front; what it sends does not matter. It is
// answered even before the window is open, which then opens in front anyway. A start that
// gave up waiting is gone: the answer to it fails without a signal.
void answer_requests(int listening) {
    for (;;) {
        const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // the socket is gone: later starts run lessons of their own
        }
        {
            const std::lock_guard lock(bring_forward_mutex);
            if (bring_forward_now) bring_forward_now();
        }
        send(connection, &coming_forward, 1, MSG_NOSIGNAL);
        close(connection);
    }
}

bool listen_at(const sockaddr_un& address) {
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0) return false;
    // A socket left by a lesson that ended is no one's: the lock is ours now.
    unlink(address.sun_path);
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 4) != 0) {
        close(listening);
        return false;
    }
    std::thread(answer_requests, listening).detach();
    return true;
}

// A leave signal wakes the wait for the answer through this pipe.
int wake_pipe[2] = {-1, -1};
void wake_the_wait() {
    const char byte = 0;
    [[maybe_unused]] const ssize_t ignored = write(wake_pipe[1], &byte, 1);
}

enum class Waited { ready, timed_out, left };

// Waits until `fd` is ready for `events` (with `fd` -1: only for the time), `until` passes or
// a leave signal comes.
Waited wait_for(int fd, short events, Clock::time_point until) {
    for (;;) {
        // Looked at before each wait: a signal noted before the pipe was woken is seen here.
        if (leave_signal_caught()) return Waited::left;
        const auto remaining =
            std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (remaining <= 0) return Waited::timed_out;
        pollfd watched[] = {{fd, events, 0}, {wake_pipe[0], POLLIN, 0}};
        const int ready = poll(watched, 2, static_cast<int>(remaining));
        if (ready < 0 && errno != EINTR) return Waited::timed_out;
        if (ready > 0 && watched[0].revents) return Waited::ready;
    }
}

// A connection to the running lesson, without blocking: -1 where it does not listen (yet) or
// its queue of requests is full, as when it is stopped.
int connect_to(const sockaddr_un& address, Clock::time_point until) {
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (connection < 0) return -1;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connection;
    int error = errno;
    if (error == EINPROGRESS && wait_for(connection, POLLOUT, until) == Waited::ready) {
        socklen_t size = sizeof error;
        if (getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        if (error == 0) return connection;
    }
    close(connection);
    return -1;
}

// Asks the lesson that holds the lock to come to the front and waits for its answer, all
// within answer_time. It may not listen yet, having just started: it is given that moment.
LessonClaim ask_to_come_forward(const sockaddr_un& address) {
    const auto give_up = Clock::now() + answer_time;
    if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return LessonClaim::not_answering;
    wake_on_leave_signal(wake_the_wait);
    LessonClaim claim = LessonClaim::not_answering;
    for (;;) {
        if (const int connection = connect_to(address, give_up); connection >= 0) {
            const Waited waited = wait_for(connection, POLLIN, give_up);
            char answer = 0;
            if (waited == Waited::left) claim = LessonClaim::left;
            else if (waited == Waited::ready && read(connection, &answer, 1) == 1 &&
                     answer == coming_forward)
                claim = LessonClaim::brought_forward;
            close(connection);
            break;
        }
        const Waited waited =
            wait_for(-1, 0, std::min(give_up, Clock::now() + std::chrono::milliseconds(50)));
        if (waited == Waited::left) claim = LessonClaim::left;
        if (waited == Waited::left || Clock::now() >= give_up) break;
    }
    wake_on_leave_signal(nullptr);
    close(wake_pipe[0]);
    close(wake_pipe[1]);
    return claim;
}

}  // namespace

LessonClaim claim_the_lesson() {
    const auto folder = private_runtime_folder();
    if (!folder) return LessonClaim::ours;
    const std::string base = *folder + "/fractions-lesson-" + display_name();
    const auto address = socket_address(base + ".socket");
    if (!address) return LessonClaim::ours;
    // Held, and so kept open, for as long as this process runs; the system lets go of it
    // however the process ends.
    const int lock = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return LessonClaim::ours;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
        listen_at(*address);  // without it later starts run lessons of their own
        return LessonClaim::ours;
    }
    close(lock);
    return ask_to_come_forward(*address);
}

void on_second_start(void (*bring_forward)()) {
    const std::lock_guard lock(bring_forward_mutex);
    bring_forward_now = bring_forward;
}

}  // namespace platform
