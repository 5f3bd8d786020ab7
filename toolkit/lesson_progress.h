#pragma once
// What a teacher's record follows of the lesson, told as it happens: which screen routine
// starts, each typed answer, each question's mark. The lesson sequence, the answer reads and
// the marks tell it; the screens know nothing of it, and it draws nothing.
#include <string>
#include <string_view>

namespace toolkit {

class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    // `routine` is the screen routine's name, e.g. "ask_question_4".
    virtual void screen_started(std::string_view routine) = 0;
    // One stage's answer, as stored.
    virtual void answer_read(const std::string& text) = 0;
    virtual void question_marked(bool correct) = 0;
};

// The listener in force, or none; the caller keeps it alive.
void set_progress_listener(ProgressListener*);
void report_screen_started(std::string_view routine);
void report_answer_read(const std::string& text);
void report_question_marked(bool correct);

}  // namespace toolkit
