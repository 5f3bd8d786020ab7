#pragma once
// A CSV file read by another program's reader, Python's csv module, to show that what the
// record writes is standard CSV.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Every row of `file` as Python's csv.reader returns it.
std::vector<std::vector<std::string>> read_with_python_csv(const std::filesystem::path& file);

}  // namespace testing_support
