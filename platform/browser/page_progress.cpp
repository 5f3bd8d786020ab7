/*
 * Passes the lesson's progress events straight on to the page's JavaScript, keeping no state of
 * its own.
 */
#include "platform/browser/page_progress.h"

#include <emscripten.h>

#include <string>

namespace {

// Each block hands one event to the page's bridge (web/lesson_page.js), `Module.page`.
EM_JS(void, page_question_started, (int question), { Module.page.questionStarted(question); });

// The answer crosses as a pointer that is read into a JavaScript string during the call, and the
// bool crosses as an int, hence the comparison with 0.
EM_JS(void, page_stage_judged, (const char* answer, int right), {
    Module.page.stageJudged(UTF8ToString(answer), right !== 0);
});

EM_JS(void, page_question_marked, (int correct), { Module.page.questionMarked(correct !== 0); });

}  // namespace

namespace platform {

void PageProgress::screen_started(const toolkit::ScreenStarted& screen) {
    // Screens that ask nothing carry question 0 and send no event.
    if (screen.question > 0) page_question_started(screen.question);
}

void PageProgress::stage_judged(const std::string& answer, bool right) {
    page_stage_judged(answer.c_str(), right);
}

void PageProgress::question_marked(bool correct) { page_question_marked(correct); }

}  // namespace platform
