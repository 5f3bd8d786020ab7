// Reading a font file without trusting it: a FIFO, a device or an endless file is no font.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "toolkit/raster/stroke_font.h"

namespace toolkit {

namespace {

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(const std::string& path)
        // Non-blocking, so that opening a FIFO with no writer returns at once.
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// The whole of a regular file of at most `limit` bytes; nothing for any other file.
std::optional<std::string> read_small_regular_file(const std::string& path, std::size_t limit) {
    const OpenFile file(path);
    struct stat status {};
    if (file.descriptor() < 0 || ::fstat(file.descriptor(), &status) != 0 ||
        !S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) > limit)
        return std::nullopt;
    // The file may still grow while it is read: never keep more than the limit.
    std::string data;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(file.descriptor(), chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        data.append(chunk, static_cast<std::size_t>(got));
        if (data.size() > limit) return std::nullopt;
    }
    return data;
}

}  // namespace

std::optional<StrokeFont> load_hershey_font(const std::string& path) {
    const auto data = read_small_regular_file(path, stroke_font_file_limit);
    if (!data) return std::nullopt;
    return parse_hershey_font(*data);
}

}  // namespace toolkit
