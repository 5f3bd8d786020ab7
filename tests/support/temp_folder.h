#pragma once
// A folder of its own for one test, removed with all it holds when the test ends.
#include <filesystem>
#include <string>

namespace testing_support {

// A new, empty folder in the system's temporary folder, named from `prefix`; the caller
// removes it.
std::filesystem::path make_temp_folder(const std::string& prefix);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

// The whole file as bytes; empty when it cannot be read.
std::string file_text(const std::filesystem::path& path);

}  // namespace testing_support
