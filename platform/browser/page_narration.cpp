#include "platform/browser/page_narration.h"

#include <emscripten.h>

namespace {

// Each block hands one job to the page's bridge (web/lesson_page.js), `Module.page`.
// A question's name is said too, before its prompt: the sum is on the canvas only as a picture.
EM_JS(void, page_name_screen, (const char* name, int said), {
    Module.page.nameScreen(UTF8ToString(name), said !== 0);
});

EM_JS(void, page_add_words, (const char* text), { Module.page.addWords(UTF8ToString(text)); });

}  // namespace

namespace platform {

void PageNarration::screen_started(const toolkit::ScreenStarted& screen) {
    page_name_screen(screen_name(screen).c_str(), screen.question > 0);
}

void PageNarration::record(const std::string& line, Moment) {
    if (const auto words = words_.words_in(line)) page_add_words(words->c_str());
}

}  // namespace platform
