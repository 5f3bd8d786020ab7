#pragma once
// A file the record only ever appends to. Each line goes in with one write(2) on a descriptor
// opened with O_APPEND, so lines of two runs writing at once never mix, and a crash loses at
// most the line being written; an advisory lock besides keeps a run that is opening the file
// from seeing another's line half written. A file that cannot be written gives one warning on
// standard error and is left alone from then on: the lesson goes on as if nothing had happened.
#include <string>

namespace lesson {

class AppendOnlyFile {
public:
    // `first_line` goes in first when the file is new or empty. `program` names the warning.
    AppendOnlyFile(const std::string& path, const std::string& first_line, std::string program);
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    // `line` with its line ending.
    void append(const std::string& line);
    // Waits until what was appended is on the disk.
    void flush_to_disk();

private:
    // Under the lock: the first line into an empty file, or a look at the end of another.
    void begin(const std::string& first_line);
    void write_line(const std::string& line);
    void give_up(const char* doing, int error);

    std::string path_;
    std::string program_;
    int fd_ = -1;
    bool given_up_ = false;
    // Another writer's last line, or a torn one, may lack its line ending: ours starts a new line.
    bool starts_mid_line_ = false;
};

}  // namespace lesson
