#include "toolkit/lesson_progress.h"

namespace toolkit {

namespace {
ProgressListener* listener = nullptr;
}

void set_progress_listener(ProgressListener* progress) { listener = progress; }

void report_screen_started(std::string_view routine) {
    if (listener) listener->screen_started(routine);
}

void report_answer_read(const std::string& text) {
    if (listener) listener->answer_read(text);
}

void report_question_marked(bool correct) {
    if (listener) listener->question_marked(correct);
}

}  // namespace toolkit
