#pragma once
// The lesson's progress told to the web page, as it happens: the page follows the questions
// and the lesson's own tally for a learning platform around it (web/lesson_platform.js), keeps
// where the run would go on if it were left now, and saves the record after each question.
// A practice set's answers go with the names of their slips, and its second tries too.
#include <string>
#include <string_view>

#include "toolkit/lesson_progress.h"
#include "tutor/question_slips.h"

namespace platform {

class PageProgress : public toolkit::ProgressListener {
public:
    // Where a run left after `routine` started, with that tally, goes on (as text the page
    // hands back on a relaunch); null, or an empty text, where no run goes on.
    using ResumeText = std::string (*)(std::string_view routine, int correct, int tried);
    explicit PageProgress(ResumeText resume_text) : resume_text_(resume_text) {}

    void screen_started(const toolkit::ScreenStarted&) override;
    void stage_judged(const std::string& answer, bool right) override;
    void question_marked(bool correct) override;
    void second_try_judged(int stage, const std::string& answer, bool right) override;
    void practice_set_started(std::uint32_t seed, int lowest, int highest, int questions) override;

private:
    // The lesson's own tally, as its score screen shows it, and where the run would go on.
    void tell_tally() const;

    ResumeText resume_text_;
    std::string routine_;
    bool practice_ = false;
    tutor::QuestionSlips slips_;
};

}  // namespace platform
