#include "platform/browser/browser_backend.h"

#include <emscripten.h>

#include "platform/line_editor.h"
#include "platform/line_keys.h"

namespace {

constexpr int caret_blink_ms = 530;
// What the page gives when an answer's key wait ran out before a key came, and for every wait
// and read once the page is being closed.
constexpr int no_key_yet = -1;
constexpr int page_closed = -2;

// Each block hands one job to the page's bridge (web/lesson_page.js), `Module.page`.
EM_JS(void, page_present, (const std::uint8_t* rgba, int byte_count), {
    Module.page.present(HEAPU8.subarray(rgba, rgba + byte_count));
});

// The canvas now shows what the replay tool records at this wait or read.
EM_JS(void, page_note_blocking_frame, (), { Module.page.noteBlockingFrame(); });

// The waits and reads suspend the lesson until the page resumes it: when its promise settles,
// or at once inside the page's pagehide event, so that the run's end is written while the page
// still runs script (a frame taken out of its page runs none after that event).
EM_JS(int, page_await_time, (int milliseconds), {
    return Asyncify.handleSleep((resume) => Module.page.resumeWhenSettled(Module.page.sleep(milliseconds), resume));
});

EM_JS(int, page_await_key, (), {
    return Asyncify.handleSleep((resume) => Module.page.resumeWhenSettled(Module.page.nextKey(), resume));
});

EM_JS(void, page_begin_answer, (), { Module.page.beginAnswer(); });

EM_JS(int, page_await_answer_key, (int timeout_ms), {
    return Asyncify.handleSleep(
        (resume) => Module.page.resumeWhenSettled(Module.page.nextAnswerKey(timeout_ms), resume));
});

// The answer as the lesson took it so far, for the page's answer field and screen reader.
EM_JS(void, page_answer_typed, (const char* text), { Module.page.answerTyped(UTF8ToString(text)); });

EM_JS(void, page_end_answer, (), { Module.page.endAnswer(); });

EM_JS(void, page_close_surface, (), { Module.page.closeSurface(); });

EM_JS(void, page_say_ended, (int status, int correct, int tried), {
    Module.page.lessonEnded(status, correct, tried);
});

// A double holds every seed; -1 when the page asks for the lesson.
EM_JS(double, page_practice_seed, (), { return Module.page.practiceSeed(); });
EM_JS(bool, page_check_up_asked, (), { return Module.page.checkUpAsked(); });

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
    waited_ms_ += milliseconds;
    if (page_await_time(milliseconds) != page_closed) return true;
    left_ = toolkit::Leaving::page_closed;
    return false;
}

std::optional<int> BrowserBackend::read_key() {
    show();
    page_note_blocking_frame();
    const int key = page_await_key();
    if (key != page_closed) return key;
    left_ = toolkit::Leaving::page_closed;
    return std::nullopt;
}

std::optional<std::string> BrowserBackend::read_line(int column) {
    LineEditor editor(*surface_, column);
    page_begin_answer();
    // The caret starts a blink at each key, as the desktop's does.
    bool caret_shown = true;
    for (;;) {
        show(caret_shown ? std::optional<int>(editor.caret_x()) : std::nullopt);
        const int key = page_await_answer_key(caret_blink_ms);
        if (key == page_closed) {
            page_end_answer();
            left_ = toolkit::Leaving::page_closed;
            return std::nullopt;
        }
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

void BrowserBackend::say_lesson_ended(int status, int correct, int tried) {
    page_say_ended(status, correct, tried);
}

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

bool BrowserBackend::check_up_asked() const { return page_check_up_asked(); }

}  // namespace platform
