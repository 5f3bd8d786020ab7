#pragma once
// Tells the web page what its screen reader mirror says: the canvas's name as each screen
// starts (a progress listener), and the lesson's words as they are drawn (the event log). The
// page says the words when the lesson next waits or asks; the marks' "CORRECT" and "WRONG"
// are among them, so the verdicts need no telling of their own.
#include "platform/browser/spoken_words.h"
#include "toolkit/event_log.h"
#include "toolkit/lesson_progress.h"

namespace platform {

class PageNarration : public toolkit::ProgressListener, public toolkit::EventLog {
public:
    void screen_started(const toolkit::ScreenStarted&) override;
    void stage_judged(const std::string&, bool) override {}
    void question_marked(bool) override {}
    void record(const std::string& line, Moment) override;

private:
    DrawnWords words_;
};

}  // namespace platform
