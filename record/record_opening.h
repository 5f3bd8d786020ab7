#pragma once
// Opening a results file to append to, so that nobody else can read or change what a pupil
// wrote: a file of the pupil's own is made for its owner alone; a file in the class folder is
// made for its owner and the folder's group (the teachers), and only where nobody else can
// have put something in its place.
#include <string>

namespace record {

enum class RecordPlace {
    own,           // a file of the pupil's own: made with mode 0600
    class_folder,  // a pupil's file in the class folder: 0640, the folder's group
};

struct OpenedFile {
    int fd = -1;      // open for appending, or -1
    std::string why;  // why it could not be opened
};

// Opens `path` for appending without blocking (a named pipe nobody reads cannot hold the
// lesson up), making it when missing.
OpenedFile open_to_append(const std::string& path, RecordPlace place);

}  // namespace record
