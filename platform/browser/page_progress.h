#pragma once
// The lesson's progress told to the web page, as it happens: the page follows the questions
// for a learning platform around it (web/lesson_platform.js) and saves the record after each.
// A practice set's answers go with the names of their slips, and its second tries too.
#include "toolkit/lesson_progress.h"
#include "tutor/question_slips.h"

namespace platform {

class PageProgress : public toolkit::ProgressListener {
public:
    void screen_started(const toolkit::ScreenStarted&) override;
    void stage_judged(const std::string& answer, bool right) override;
    void question_marked(bool correct) override;
    void second_try_judged(int stage, const std::string& answer, bool right) override;
    void practice_set_started(std::uint32_t seed, int lowest, int highest, int questions) override;

private:
    bool practice_ = false;
    tutor::QuestionSlips slips_;
};

}  // namespace platform
