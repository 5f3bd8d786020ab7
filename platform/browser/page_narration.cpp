#include "platform/browser/page_narration.h"

#include <emscripten.h>

namespace {

// Each block hands one job to the page's bridge (web/lesson_page.js), `Module.page`.
EM_JS(void, page_name_screen, (const char* name), { Module.page.nameScreen(UTF8ToString(name)); });

EM_JS(void, page_add_words, (const char* text), { Module.page.addWords(UTF8ToString(text)); });

}  // namespace

namespace platform {

void PageNarration::screen_started(const toolkit::ScreenStarted& screen) {
    page_name_screen(screen_name(screen).c_str());
}

void PageNarration::record(const std::string& line, Moment) {
    if (const auto words = words_.words_in(line)) page_add_words(words->c_str());
}

}  // namespace platform
