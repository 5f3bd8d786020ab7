#include "platform/browser/browser_backend.h"

#include <emscripten.h>

#include "platform/line_editor.h"
#include "platform/line_keys.h"

namespace {

constexpr int caret_blink_ms = 530;
// What the page gives when an answer's key wait ran out before a key came.
constexpr int no_key_yet = -1;

// Each block hands one job to the page's bridge (web/lesson_page.js), `Module.page`.
EM_JS(void, page_present, (const std::uint8_t* rgba, int byte_count), {
    Module.page.present(HEAPU8.subarray(rgba, rgba + byte_count));
});

// The canvas now shows what the replay tool records at this wait or read.
EM_JS(void, page_note_blocking_frame, (), { Module.page.noteBlockingFrame(); });

EM_ASYNC_JS(void, page_await_time, (int milliseconds), { await Module.page.sleep(milliseconds); });

EM_ASYNC_JS(int, page_await_key, (), { return await Module.page.nextKey(); });

EM_JS(void, page_begin_answer, (), { Module.page.beginAnswer(); });

EM_ASYNC_JS(int, page_await_answer_key, (int timeout_ms), {
    return await Module.page.nextAnswerKey(timeout_ms);
});

// The answer as the lesson took it so far, for the page's answer field and screen reader.
EM_JS(void, page_answer_typed, (const char* text), { Module.page.answerTyped(UTF8ToString(text)); });

EM_JS(void, page_end_answer, (), { Module.page.endAnswer(); });

EM_JS(void, page_close_surface, (), { Module.page.closeSurface(); });

EM_JS(void, page_say_ended, (int correct, int tried), { Module.page.lessonEnded(correct, tried); });

// A double holds every seed; -1 when the page asks for the lesson.
EM_JS(double, page_practice_seed, (), { return Module.page.practiceSeed(); });

}  // namespace

namespace platform {

std::string BrowserBackend::open(toolkit::PixelBuffer& surface) {
    surface_ = &surface;
    return {};
}

void BrowserBackend::close() {
    surface_ = nullptr;
    page_close_surface();
}

bool BrowserBackend::wait(int milliseconds) {
    show();
    page_note_blocking_frame();
    page_await_time(milliseconds);
    return true;
}

std::optional<int> BrowserBackend::read_key() {
    show();
    page_note_blocking_frame();
    return page_await_key();
}

std::optional<std::string> BrowserBackend::read_line(int column) {
    LineEditor editor(*surface_, column);
    page_begin_answer();
    // The caret starts a blink at each key, as the desktop's does.
    bool caret_shown = true;
    for (;;) {
        show(caret_shown ? std::optional<int>(editor.caret_x()) : std::nullopt);
        const int key = page_await_answer_key(caret_blink_ms);
        if (key == no_key_yet) {
            caret_shown = !caret_shown;
            continue;
        }
        if (apply_line_key(editor, key) == LineStep::ends) break;
        page_answer_typed(editor.text().c_str());
        caret_shown = true;
    }
    page_end_answer();
    show();  // the echo as it ends, without the caret
    page_note_blocking_frame();
    return editor.text();
}

void BrowserBackend::say_lesson_ended(int correct, int tried) { page_say_ended(correct, tried); }

void BrowserBackend::show(std::optional<int> caret_x) {
    if (!surface_) return;
    frame_.compose(*surface_, caret_x);
    page_present(frame_.bytes(), BrowserFrame::byte_count);
}

std::optional<std::uint32_t> BrowserBackend::practice_seed() const {
    const double seed = page_practice_seed();
    if (seed < 0) return std::nullopt;
    return static_cast<std::uint32_t>(seed);
}

}  // namespace platform
