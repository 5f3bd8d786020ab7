#pragma once
// A file the record only ever appends to. Each line goes in with one write(2) on a descriptor
// opened with O_APPEND, so lines of two runs writing at once never mix, and a crash loses at
// most the line being written; an advisory lock besides keeps a run that is opening the file
// from seeing another's line half written. A file that cannot be written is said so, on
// standard error and in the system log, and left alone from then on: the rows go to the file
// to fall back to when there is one, and the lesson goes on as if nothing had happened.
#include <string>

#include "record/record_opening.h"

namespace record {

class AppendOnlyFile {
public:
    // `first_line` goes in first when the file is new or empty. `fallback`, when not empty, is
    // the pupil's own file to keep the rows in instead.
    AppendOnlyFile(const std::string& path, const std::string& first_line,
                   RecordPlace place = RecordPlace::own, std::string fallback = {});
    ~AppendOnlyFile();
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    // `line` with its line ending.
    void append(const std::string& line);
    // Waits until what was appended is on the disk.
    void flush_to_disk();

private:
    struct Trouble {
        const char* doing = "";
        std::string why;  // empty: no trouble
    };

    // Opens the file at path_, or the fallback when it cannot be opened and there is one.
    void open(RecordPlace place);
    // Under the lock: the first line into an empty file, or a look at the end of another.
    Trouble begin();
    // Why the line could not be written, or empty.
    std::string write_line(const std::string& line);
    // Says why the file cannot be used and closes it; true when the fallback is to be used.
    bool give_up(const Trouble& trouble);

    std::string path_;
    std::string first_line_;
    std::string fallback_;
    int fd_ = -1;
    bool given_up_ = false;
    // Another writer's last line, or a torn one, may lack its line ending: ours starts a new line.
    bool starts_mid_line_ = false;
};

}  // namespace record
