#include "platform/sdl_window_backend.h"

#include <algorithm>

#include "platform/key_mapping.h"
#include "platform/leave_signals.h"
#include "platform/line_keys.h"

namespace platform {

namespace {

constexpr std::uint64_t caret_blink_ms = 530;
// A leave signal that lands just before a wait begins is seen this late at most.
constexpr std::uint64_t leave_signal_check_ms = 250;
constexpr std::uint64_t no_deadline = UINT64_MAX;

}  // namespace

std::string SdlWindowBackend::open(toolkit::PixelBuffer& surface) {
    const std::string failure = view_.open();
    if (!failure.empty()) return failure;
    surface_ = &surface;
    // SDL starts with text input on; keys at waits and pauses must come as key presses only.
    SDL_StopTextInput();
    return {};
}

void SdlWindowBackend::close() {
    view_.close();
    surface_ = nullptr;
}

bool SdlWindowBackend::wait(int milliseconds) {
    show();
    const std::uint64_t end = SDL_GetTicks64() + static_cast<std::uint64_t>(std::max(milliseconds, 0));
    handle_pending_events();
    for (std::uint64_t now = SDL_GetTicks64(); now < end && !pupil_left(); now = SDL_GetTicks64())
        handle_next_event(end - now);
    return !pupil_left();
}

std::optional<int> SdlWindowBackend::read_key() {
    show();
    handle_pending_events();
    while (!pupil_left()) {
        if (const auto key = type_ahead_.pop()) return key;
        handle_next_event(no_deadline);
    }
    return std::nullopt;
}

std::optional<std::string> SdlWindowBackend::read_line(int column) {
    // Keys pressed before the answer was asked for go into it first, as a console's would.
    handle_pending_events();
    LineEditor editor(*surface_, column);
    answer_ = &editor;
    answer_ended_ = false;
    while (!answer_ended_) {
        const auto key = type_ahead_.pop();
        if (!key) break;
        answer_ended_ = apply_line_key(editor, *key) == LineStep::ends;
    }
    if (!answer_ended_) {
        SDL_StartTextInput();
        blink_start_ = SDL_GetTicks64();
        show();
        while (!answer_ended_ && !pupil_left()) {
            const std::uint64_t since = SDL_GetTicks64() - blink_start_;
            handle_next_event(caret_blink_ms - since % caret_blink_ms);
        }
        SDL_StopTextInput();
    }
    answer_ = nullptr;
    show();  // the echo as it ends, without the caret
    if (pupil_left()) return std::nullopt;
    return editor.text();
}

toolkit::Leaving SdlWindowBackend::why_left() const {
    if (window_closed_) return toolkit::Leaving::window_closed;
    if (leave_signal_caught()) return toolkit::Leaving::signal;
    return toolkit::Leaving::not_left;
}

bool SdlWindowBackend::pupil_left() const { return window_closed_ || leave_signal_caught(); }

void SdlWindowBackend::handle_next_event(std::uint64_t timeout_ms) {
    SDL_Event event;
    const auto timeout = static_cast<int>(std::min(timeout_ms, leave_signal_check_ms));
    if (SDL_WaitEventTimeout(&event, timeout))
        handle(event);
    else if (answer_ && caret_visible() != caret_shown_)
        show();  // the wait timed out: only time has passed, and the caret blinks
}

void SdlWindowBackend::handle_pending_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlWindowBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        window_closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            show();
        break;
    case SDL_KEYDOWN:
        handle_key(event.key);
        break;
    case SDL_TEXTINPUT:
        handle_text(event.text.text);
        break;
    default:
        break;
    }
}

void SdlWindowBackend::handle_key(const SDL_KeyboardEvent& key) {
    if (switches_full_screen(key.keysym.sym, key.keysym.mod)) {
        if (!key.repeat) view_.switch_full_screen();
        return;
    }
    const auto code = console_key(key.keysym.sym, key.keysym.mod);
    if (!code) return;
    if (!answer_) {
        // A held key must not run through the pauses.
        if (!key.repeat) type_ahead_.push(*code);
        return;
    }
    // While an answer is read its characters come from text input; a key press that has a
    // printable character would type it twice.
    if (*code >= ' ') return;
    answer_ended_ = apply_line_key(*answer_, *code) == LineStep::ends;
    blink_start_ = SDL_GetTicks64();
    show();
}

void SdlWindowBackend::handle_text(const char* text) {
    if (!answer_) return;
    for (const char* c = text; *c; ++c) answer_->type(*c);
    blink_start_ = SDL_GetTicks64();
    show();
}

bool SdlWindowBackend::caret_visible() const {
    return (SDL_GetTicks64() - blink_start_) / caret_blink_ms % 2 == 0;
}

void SdlWindowBackend::show() {
    if (!surface_) return;
    caret_shown_ = answer_ && caret_visible();
    view_.show(*surface_, caret_shown_ ? std::optional<int>(answer_->caret_x()) : std::nullopt);
}

}  // namespace platform
