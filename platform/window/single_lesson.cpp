#include "platform/window/single_lesson.h"

#include <fcntl.h>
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

namespace platform {

namespace {

std::mutex bring_forward_mutex;
void (*bring_forward_now)() = nullptr;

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

// Each connection is one request to come to the front; what it sends does not matter.
void answer_requests(int listening) {
    for (;;) {
        const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;  // the socket is gone: later starts run lessons of their own
        }
        close(connection);
        const std::lock_guard lock(bring_forward_mutex);
        if (bring_forward_now) bring_forward_now();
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

// The lesson that holds the lock may not listen yet, having just started: it is given a
// moment to.
bool ask_to_come_forward(const sockaddr_un& address) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do {
        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connection < 0) return false;
        const bool reached =
            connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(connection);
        if (reached) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < give_up);
    return false;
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
    // A lesson that holds the lock but never answers is stuck: this one runs instead.
    return ask_to_come_forward(*address) ? LessonClaim::brought_forward : LessonClaim::ours;
}

void on_second_start(void (*bring_forward)()) {
    const std::lock_guard lock(bring_forward_mutex);
    bring_forward_now = bring_forward;
}

}  // namespace platform
