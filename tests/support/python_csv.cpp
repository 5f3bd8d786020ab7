/*
 * Has Python parse the file and print one line per row, with the fields as hex words, then reads
 * that pipe character by character and decodes each finished line into a row of strings.
 */
#include "support/python_csv.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Python prints each field as hex, so that no field's text can be mistaken for the layout.
constexpr char reader[] =
    "import csv, sys\n"
    "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
    "    for row in csv.reader(f, strict=True):\n"
    "        print(' '.join('x' + field.encode('utf-8').hex() for field in row))\n";

// Skips the leading x and turns each pair of digits into a byte: "x4142" gives "AB". An empty
// field arrives as a bare "x", which still counts as a word and gives "".
std::string from_hex(const std::string& word) {
    std::string text;
    for (std::size_t i = 1; i + 1 < word.size(); i += 2)
        text += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
    return text;
}

}  // namespace

std::vector<std::vector<std::string>> read_with_python_csv(const std::filesystem::path& file) {
    const std::string command = "python3 -c \"$READER\" '" + file.string() + "'";
    // The script travels in the environment, so its quotes and newlines need no escaping in the
    // shell command.
    setenv("READER", reader, 1);
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("cannot run python3");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        std::istringstream words(line);
        // A blank line still adds a row, one with no fields.
        auto& row = rows.emplace_back();
        for (std::string word; words >> word;) row.push_back(from_hex(word));
        line.clear();
    }
    // The exit status is known only once the pipe is closed; a parse error in strict mode makes it
    // nonzero, and the rows gathered so far are dropped.
    if (pclose(output) != 0) throw std::runtime_error("python's csv reader refused " + file.string());
    return rows;
}

}  // namespace testing_support
