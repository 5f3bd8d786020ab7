#include "platform/window/sdl_window_backend.h"

#include <algorithm>
#include <utility>

#include "platform/window/key_mapping.h"
#include "platform/window/leave_signals.h"
#include "platform/window/single_lesson.h"

namespace platform {

namespace {

constexpr std::uint64_t caret_blink_ms = 530;
constexpr int for_ever = -1;
constexpr int events_at_a_time = 256;

// The event a leave signal pushes: it only wakes the wait, which then sees the signal noted.
Uint32 wake_event_type = 0;
// The event a later start of the lesson pushes: the window comes to the front.
Uint32 bring_forward_event_type = 0;

// Called from other threads (the signal thread, the one a later start reaches): SDL's queue
// takes the event for the waits to handle.
void push_event_of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

void wake_window() { push_event_of(wake_event_type); }
void bring_window_forward() { push_event_of(bring_forward_event_type); }

}  // namespace

std::string SdlWindowBackend::open(toolkit::PixelBuffer& surface) {
    const std::string failure = view_.open();
    if (!failure.empty()) return failure;
    surface_ = &surface;
    // Characters come from text input at pauses and answers alike, so it stays on.
    SDL_StartTextInput();
    wake_event_type = SDL_RegisterEvents(1);
    wake_on_leave_signal(wake_window);
    bring_forward_event_type = SDL_RegisterEvents(1);
    on_second_start(bring_window_forward);
    return {};
}

void SdlWindowBackend::close() {
    on_second_start(nullptr);
    wake_on_leave_signal(nullptr);
    view_.close();
    surface_ = nullptr;
}

bool SdlWindowBackend::wait(int milliseconds) {
    show();
    const std::uint64_t end = SDL_GetTicks64() + static_cast<std::uint64_t>(std::max(milliseconds, 0));
    for (std::uint64_t now = SDL_GetTicks64(); now < end && !pupil_left(); now = SDL_GetTicks64())
        handle_events(static_cast<int>(end - now));
    return !pupil_left();
}

std::optional<int> SdlWindowBackend::read_key() {
    drop_pending_keys();
    keys_.ask_for_key();
    show();
    while (!keys_.key_taken() && !pupil_left()) handle_events(for_ever);
    const auto key = keys_.key_taken();
    keys_.stop_asking();
    if (pupil_left()) return std::nullopt;
    return key;
}

std::optional<std::string> SdlWindowBackend::read_line(int column) {
    drop_pending_keys();
    LineEditor editor(*surface_, column);
    answer_ = &editor;
    keys_.ask_for_line(editor);
    blink_start_ = SDL_GetTicks64();
    show();
    while (!keys_.line_ended() && !pupil_left()) handle_events(ms_to_next_blink());
    keys_.stop_asking();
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

void SdlWindowBackend::handle_events(int timeout_ms) {
    SDL_Event event;
    bool must_show = false;
    if (SDL_WaitEventTimeout(&event, timeout_ms)) {
        must_show = handle(event);
        must_show = handle_queued_events() || must_show;
    }
    if (must_show || (answer_ && caret_visible() != caret_shown_)) show();
}

bool SdlWindowBackend::handle_queued_events() {
    // Only what is queued already: events that come meanwhile wait for the next batch.
    SDL_Event batch[events_at_a_time];
    bool must_show = false;
    int count = 0;
    while (!pupil_left() &&
           (count = SDL_PeepEvents(batch, events_at_a_time, SDL_GETEVENT, SDL_FIRSTEVENT,
                                   SDL_LASTEVENT)) > 0)
        for (int i = 0; i < count; ++i) must_show = handle(batch[i]) || must_show;
    keys_.events_handled();
    return must_show;
}

void SdlWindowBackend::drop_pending_keys() {
    SDL_PumpEvents();
    handle_queued_events();  // whoever asks shows the window next
}

bool SdlWindowBackend::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        window_closed_ = true;
        return false;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) size_changed_ = true;
        return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    case SDL_KEYDOWN:
        return handle_key(event.key);
    case SDL_TEXTINPUT:
        return answer_changed(keys_.type(event.text.text));
    default:
        if (event.type == bring_forward_event_type) {
            view_.bring_to_front();
            return true;
        }
        return false;  // a leave signal's wake-up among them: the waits look for the signal
    }
}

bool SdlWindowBackend::handle_key(const SDL_KeyboardEvent& key) {
    if (switches_full_screen(key.keysym.sym, key.keysym.mod)) {
        if (!key.repeat) view_.switch_full_screen();
        return false;
    }
    const KeyPress press{key.keysym.scancode, console_key(key.keysym.sym, key.keysym.mod),
                         key.repeat != 0};
    return answer_changed(keys_.press(press));
}

bool SdlWindowBackend::answer_changed(bool changed) {
    if (changed) blink_start_ = SDL_GetTicks64();
    return changed;
}

int SdlWindowBackend::ms_to_next_blink() const {
    return static_cast<int>(caret_blink_ms - (SDL_GetTicks64() - blink_start_) % caret_blink_ms);
}

bool SdlWindowBackend::caret_visible() const {
    return (SDL_GetTicks64() - blink_start_) / caret_blink_ms % 2 == 0;
}

void SdlWindowBackend::show() {
    if (!surface_) return;
    caret_shown_ = answer_ && caret_visible();
    const auto caret_x = caret_shown_ ? std::optional<int>(answer_->caret_x()) : std::nullopt;
    view_.show(*surface_, caret_x);
    // The first picture after a size change can still be drawn at the old size (a GL driver
    // takes the window's new size at the swap); the next one has it.
    if (std::exchange(size_changed_, false)) view_.show(*surface_, caret_x);
}

}  // namespace platform
