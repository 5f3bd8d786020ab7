#include "record/results_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/printable_text.h"
#include "record/technician_note.h"

namespace record {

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
                               RecordPlace place, std::string fallback)
    : path_(path), first_line_(first_line),
      fallback_(fallback == path ? std::string() : std::move(fallback)) {
    open(place);
}

void AppendOnlyFile::open(RecordPlace place) {
    for (;;) {
        const OpenedFile opened = open_to_append(path_, place);
        fd_ = opened.fd;
        const Trouble trouble = fd_ < 0 ? Trouble{"open", opened.why} : begin();
        if (trouble.why.empty() || !give_up(trouble)) return;
        place = RecordPlace::own;
    }
}

AppendOnlyFile::Trouble AppendOnlyFile::begin() {
    const AppendLock lock(fd_);
    struct stat status {};
    if (::fstat(fd_, &status) != 0) return {"open", std::strerror(errno)};
    if (!S_ISREG(status.st_mode) && !S_ISCHR(status.st_mode)) return {"use", std::strerror(EINVAL)};
    ::fcntl(fd_, F_SETFL, O_APPEND);
    if (status.st_size == 0) return {"write to", write_line(first_line_)};
    if (S_ISREG(status.st_mode)) starts_mid_line_ = ends_mid_line(path_, status.st_size);
    return {};
}

AppendOnlyFile::~AppendOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

void AppendOnlyFile::append(const std::string& line) {
    while (!given_up_) {
        std::string why;
        {
            const AppendLock lock(fd_);
            why = write_line(line);
        }
        if (why.empty() || !give_up({"write to", why})) return;
        // The line goes into the file fallen back to.
        open(RecordPlace::own);
    }
}

std::string AppendOnlyFile::write_line(const std::string& line) {
    const std::string text = starts_mid_line_ ? "\r\n" + line : line;
    const ssize_t written = write_once(fd_, text);
    if (written < 0) return std::strerror(errno);
    // A short write (the disk filled) leaves a torn line; writing its rest later could put it
    // after another run's line, so nothing more is written there.
    if (static_cast<std::size_t>(written) != text.size()) return std::strerror(ENOSPC);
    starts_mid_line_ = false;
    return {};
}

void AppendOnlyFile::flush_to_disk() {
    if (!given_up_ && ::fsync(fd_) != 0 && errno != EINVAL) {
        // What was written is in the file already; only its safety on the disk is in doubt.
        fallback_.clear();
        give_up({"save", std::strerror(errno)});
    }
}

bool AppendOnlyFile::give_up(const Trouble& trouble) {
    // The file's name as given, which may hold anything, with its control characters escaped.
    const std::string said = std::string("cannot ") + trouble.doing + " the results file " +
                             toolkit::printable(path_) + " (" + trouble.why + ")";
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    starts_mid_line_ = false;
    if (fallback_.empty()) {
        tell_technician(said + "; the lesson goes on without it");
        given_up_ = true;
        return false;
    }
    tell_technician(said + "; the results go to " + toolkit::printable(fallback_) + " instead");
    path_ = std::move(fallback_);
    fallback_.clear();
    return true;
}

}  // namespace record
