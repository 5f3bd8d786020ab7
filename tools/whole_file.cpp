// The file is written through stdio and closed before success is told, since a full disk may
// only show at the flush or the close.
#include "tools/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "toolkit/program_name.h"

namespace tools {

bool write_whole_file(const std::string& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        toolkit::report_problem("cannot write '" + path + "': " + std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(data, 1, size, file) == size && std::fflush(file) == 0;
    const int write_error = errno;
    if (std::fclose(file) != 0 || !written) {
        toolkit::report_problem("cannot write '" + path + "': " +
                                std::strerror(written ? errno : write_error));
        std::remove(path.c_str());
        return false;
    }
    return true;
}

}  // namespace tools
