#pragma once
// The teacher's record in the web page: what the page's cover gives for it once the pupil has
// started (their name, and for tests a fixed clock), and the record's folder in the browser's
// own storage. The folder is emscripten's IndexedDB file system: read in when the lesson starts,
// written out after each question (by the page) and at the end. Storage that is blocked,
// missing or full leaves the folder in memory only, and the page says so once; the lesson
// goes on the same.
#include <functional>
#include <string>

namespace platform {

struct PageStart {
    std::string pupil;  // as the page has it (a platform's learner, ?pupil=, the cover's field)
    std::string clock;  // a fixed start for the record's run, from a test's address; or empty
    // Where a platform's earlier launch left the lesson, when the pupil chose to go on from
    // there (lesson/resume_point.h reads it); or empty.
    std::string resume;
};

// Waits until the pupil starts the lesson on the page's cover with a name in which
// `name_problem` finds nothing wrong, or none; the cover says what is wrong with one it refuses
// and asks again.
PageStart await_page_start(const std::function<std::string(const std::string&)>& name_problem);

// Reads in what the browser keeps of the record and gives the record file's path. `header`
// (with its line ending) and `format` are the record's: rows that a page being left kept
// aside go in only when they are whole rows of that format.
std::string open_page_record(const std::string& header, int format);
// Writes the record out to the browser's storage and waits until it is there.
void save_page_record();

}  // namespace platform
