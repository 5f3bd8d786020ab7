#include "toolkit/lesson_progress.h"

namespace toolkit {

namespace {
ProgressListener* listener = nullptr;
}

void set_progress_listener(ProgressListener* progress) { listener = progress; }

void report_screen_started(const ScreenStarted& screen) {
    if (listener) listener->screen_started(screen);
}

void report_stage_judged(const std::string& answer, bool right) {
    if (listener) listener->stage_judged(answer, right);
}

void report_question_marked(bool correct) {
    if (listener) listener->question_marked(correct);
}

}  // namespace toolkit
