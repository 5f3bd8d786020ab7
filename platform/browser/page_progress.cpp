#include "platform/browser/page_progress.h"

#include <emscripten.h>

#include <string>

#include "toolkit/marks.h"

namespace {

// Each block hands one event to the page's bridge (web/lesson_page.js), `Module.page`.
EM_JS(void, page_screen_started, (const char* routine, int question), {
    Module.page.screenStarted(UTF8ToString(routine), question);
});

// `slips`: the names of a practice stage's slip, joined by ";"; empty for none.
EM_JS(void, page_stage_judged, (const char* answer, int right, const char* slips), {
    Module.page.stageJudged(UTF8ToString(answer), right !== 0, UTF8ToString(slips));
});

EM_JS(void, page_second_try_judged, (const char* answer, int right), {
    Module.page.secondTryJudged(UTF8ToString(answer), right !== 0);
});

EM_JS(void, page_question_marked, (int correct), { Module.page.questionMarked(correct !== 0); });

// `percent` is -1 while nothing is tried.
EM_JS(void, page_tally, (const char* resume, int correct, int tried, int percent), {
    Module.page.tally({ resume: UTF8ToString(resume), correct, tried, percent: percent < 0 ? null : percent });
});

}  // namespace

namespace platform {

void PageProgress::screen_started(const toolkit::ScreenStarted& screen) {
    routine_ = screen.routine;
    slips_.start(screen.problem, practice_);
    page_screen_started(routine_.c_str(), screen.question);
    tell_tally();
}

void PageProgress::stage_judged(const std::string& answer, bool right) {
    std::string names;
    if (practice_)
        for (const std::string& name : slips_.judged(answer, right)) names += (names.empty() ? "" : ";") + name;
    page_stage_judged(answer.c_str(), right, names.c_str());
}

void PageProgress::second_try_judged(int, const std::string& answer, bool right) {
    page_second_try_judged(answer.c_str(), right);
}

void PageProgress::practice_set_started(std::uint32_t, int, int, int) { practice_ = true; }

// The tally first: the page commits the question with where the run now goes on.
void PageProgress::question_marked(bool correct) {
    tell_tally();
    page_question_marked(correct);
}

void PageProgress::tell_tally() const {
    const std::string resume = resume_text_ ? resume_text_(routine_, correct_count, tried_count) : std::string();
    page_tally(resume.c_str(), correct_count, tried_count, percent_score(correct_count, tried_count).value_or(-1));
}

}  // namespace platform
