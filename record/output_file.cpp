#include "record/output_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace record {

namespace {

constexpr std::string_view part_suffix = ".part";

// write(2) until all of `text` is in; a signal is no failure. The error number, or 0.
int write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string why(int error) { return error == 0 ? std::string() : std::strerror(error); }

// A device, a named pipe or a file a link leads to: opened as it is, never made (O_CREAT), and
// not made the program's terminal; `cut` (O_TRUNC) for a file, as the shell's ">" does.
// Opening a named pipe waits for its reader, as the user expects.
std::string write_straight(const std::string& path, std::string_view text, int cut) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | cut);
    if (fd < 0) return why(errno);
    int error = write_all(fd, text);
    // A device may report a failed write only here.
    if (::close(fd) != 0 && error == 0) error = errno;
    return why(error);
}

// Made under a name nobody else can know beforehand (mkstemps: O_CREAT | O_EXCL, mode 0600,
// which no link can redirect), written whole, on the disk (fsync), then renamed into place.
std::string write_replacing(const std::string& path, std::string_view text) {
    std::string partial = path + ".XXXXXX" + std::string(part_suffix);
    const int fd = ::mkostemps(partial.data(), static_cast<int>(part_suffix.size()), O_CLOEXEC);
    if (fd < 0) return why(errno);
    int error = write_all(fd, text);
    // On the disk before it takes the old one's place, so that a crash leaves one or the other.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // A file system may report a failed write only here (a full disk over NFS).
    if (::close(fd) != 0 && error == 0) error = errno;
    // Within one folder, so that the old report is replaced at once, never missing.
    if (error == 0 && ::rename(partial.c_str(), path.c_str()) != 0) error = errno;
    // A failure leaves nothing behind but the old report.
    if (error != 0) ::unlink(partial.c_str());
    return why(error);
}

}  // namespace

std::string write_output_file(const std::string& path, std::string_view text) {
    struct stat link {};
    const bool is_link = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    // Another account's link may have been left to lead the report onto someone's file.
    if (is_link && link.st_uid != ::geteuid() && link.st_uid != 0)
        return "it is a symbolic link of another account";
    // What the name leads to: /dev/stdout is a link to a pipe, a terminal or a file.
    struct stat target {};
    const bool exists = ::stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return why(EISDIR);
    if (exists && !S_ISREG(target.st_mode)) return write_straight(path, text, 0);
    if (is_link) return write_straight(path, text, O_TRUNC);
    return write_replacing(path, text);
}

}  // namespace record
