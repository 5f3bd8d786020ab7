#pragma once
// Writing a file that the build or a developer made a tool for: whole, or reported and removed.
#include <cstddef>
#include <string>

namespace tools {

// Writes `size` bytes to `path`, replacing what was there. On failure it says why on standard
// error (the reason comes from the call that failed), removes the part written, and returns
// false.
bool write_whole_file(const std::string& path, const void* data, std::size_t size);

}  // namespace tools
