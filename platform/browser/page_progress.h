#pragma once
// The lesson's progress told to the web page, as it happens: the page follows the questions
// for a learning platform around it (web/lesson_platform.js) and saves the record after each.
#include "toolkit/lesson_progress.h"

namespace platform {

class PageProgress : public toolkit::ProgressListener {
public:
    void screen_started(const toolkit::ScreenStarted&) override;
    void stage_judged(const std::string& answer, bool right) override;
    void question_marked(bool correct) override;
};

}  // namespace platform
