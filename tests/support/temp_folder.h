#pragma once
// A folder of its own for one test, removed with all it holds when the test ends.
#include <filesystem>
#include <string>

namespace testing_support {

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
