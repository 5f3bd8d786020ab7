#include "lesson/results_file.h"

#include <fcntl.h>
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

}  // namespace

AppendOnlyFile::AppendOnlyFile(const std::string& path, const std::string& first_line,
                               std::string program)
    : path_(path), program_(std::move(program)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
        give_up("open", errno);
        return;
    }
    if (status.st_size == 0) {
        append(first_line);
    } else if (S_ISREG(status.st_mode)) {
        char last = '\n';
        starts_mid_line_ = ::pread(fd_, &last, 1, status.st_size - 1) == 1 && last != '\n';
    }
}

AppendOnlyFile::~AppendOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

void AppendOnlyFile::append(const std::string& line) {
    if (fd_ < 0) return;
    const std::string text = starts_mid_line_ ? "\r\n" + line : line;
    const ssize_t written = write_once(fd_, text);
    if (written < 0) return give_up("write to", errno);
    // A short write (the disk filled) leaves a torn line; writing its rest later could put it
    // after another run's line, so nothing more is written.
    if (static_cast<std::size_t>(written) != text.size()) return give_up("write to", ENOSPC);
    starts_mid_line_ = false;
}

void AppendOnlyFile::flush_to_disk() {
    if (fd_ >= 0 && ::fsync(fd_) != 0 && errno != EINVAL) give_up("save", errno);
}

void AppendOnlyFile::give_up(const char* doing, int error) {
    std::fprintf(stderr, "%s: cannot %s the results file %s (%s); the lesson goes on without it\n",
                 program_.c_str(), doing, path_.c_str(), std::strerror(error));
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace lesson
