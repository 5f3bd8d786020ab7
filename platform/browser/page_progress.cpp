#include "platform/browser/page_progress.h"

#include <emscripten.h>

#include <string>

namespace {

// Each block hands one event to the page's bridge (web/lesson_page.js), `Module.page`.
EM_JS(void, page_question_started, (int question), { Module.page.questionStarted(question); });

// `slips`: the names of a practice stage's slip, joined by ";"; empty for none.
EM_JS(void, page_stage_judged, (const char* answer, int right, const char* slips), {
    Module.page.stageJudged(UTF8ToString(answer), right !== 0, UTF8ToString(slips));
});

EM_JS(void, page_second_try_judged, (const char* answer, int right), {
    Module.page.secondTryJudged(UTF8ToString(answer), right !== 0);
});

EM_JS(void, page_question_marked, (int correct), { Module.page.questionMarked(correct !== 0); });

}  // namespace

namespace platform {

void PageProgress::screen_started(const toolkit::ScreenStarted& screen) {
    slips_.start(screen.problem, practice_);
    if (screen.question > 0) page_question_started(screen.question);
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

void PageProgress::question_marked(bool correct) { page_question_marked(correct); }

}  // namespace platform
