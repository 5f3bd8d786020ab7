#include "record/results_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace lesson {

namespace {

// write(2) once; a signal before anything was written is not a failure.
ssize_t write_once(int fd, const std::string& text) {
    ssize_t written;
    do written = ::write(fd, text.data(), text.size());
    while (written < 0 && errno == EINTR);
    return written;
}

// Other runs appending to the same file wait while this one looks at its end or appends, so
// none sees a line half written (the lock is advisory: the appends alone never interleave).
class AppendLock {
public:
    explicit AppendLock(int fd) : fd_(fd) {
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~AppendLock() { ::flock(fd_, LOCK_UN); }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

private:
    int fd_;
};

// Whether the file's last byte is other than a line ending; it is read through a descriptor of
// its own, the record's being open for writing only.
bool ends_mid_line(const std::string& path, off_t size) {
    const int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader < 0) return false;
    char last = '\n';
    const bool read = ::pread(reader, &last, 1, size - 1) == 1;
    ::close(reader);
    return read && last != '\n';
}

}  // namespace

AppendOnlyFile::AppendOnlyFile(const std::string& path, const std::string& first_line,
                               std::string program)
    : path_(path), program_(std::move(program)) {
    // Without blocking, so that a named pipe nobody reads cannot hold the lesson up.
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0)
        give_up("open", errno);
    else
        begin(first_line);
}

void AppendOnlyFile::begin(const std::string& first_line) {
    const AppendLock lock(fd_);
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return give_up("open", errno);
    if (!S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode)) return give_up("use", EINVAL);
    ::fcntl(fd_, F_SETFL, O_APPEND);
    if (status.st_size == 0)
        write_line(first_line);
    else if (S_ISREG(status.st_mode))
        starts_mid_line_ = ends_mid_line(path_, status.st_size);
}

AppendOnlyFile::~AppendOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

void AppendOnlyFile::append(const std::string& line) {
    if (given_up_) return;
    const AppendLock lock(fd_);
    write_line(line);
}

void AppendOnlyFile::write_line(const std::string& line) {
    const std::string text = starts_mid_line_ ? "\r\n" + line : line;
    const ssize_t written = write_once(fd_, text);
    if (written < 0) return give_up("write to", errno);
    // A short write (the disk filled) leaves a torn line; writing its rest later could put it
    // after another run's line, so nothing more is written.
    if (static_cast<std::size_t>(written) != text.size()) return give_up("write to", ENOSPC);
    starts_mid_line_ = false;
}

void AppendOnlyFile::flush_to_disk() {
    if (!given_up_ && ::fsync(fd_) != 0 && errno != EINVAL) give_up("save", errno);
}

void AppendOnlyFile::give_up(const char* doing, int error) {
    std::fprintf(stderr, "%s: cannot %s the results file %s (%s); the lesson goes on without it\n",
                 program_.c_str(), doing, path_.c_str(), std::strerror(error));
    given_up_ = true;
}

}  // namespace lesson
