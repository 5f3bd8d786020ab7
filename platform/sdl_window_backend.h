#pragma once
// The desktop back end: the surface in a window, keys from the desktop's keyboard, real time.
// While the lesson waits or pauses, key presses go to a type-ahead that pauses and answers
// read in order; while an answer is read, text input gives its characters and the editing
// keys edit it. Closing the window or a leave signal (leave_signals.h) makes every wait and
// read report that the pupil has left.
#include <cstdint>
#include <optional>
#include <string>

#include <SDL.h>

#include "toolkit/backend.h"
#include "platform/line_editor.h"
#include "platform/type_ahead.h"
#include "platform/window_view.h"

namespace platform {

class SdlWindowBackend : public toolkit::Backend {
public:
    explicit SdlWindowBackend(WindowSettings settings = {}) : view_(settings) {}

    std::string open(toolkit::PixelBuffer& surface) override;
    void close() override;
    bool wait(int milliseconds) override;
    std::optional<int> read_key() override;
    std::optional<std::string> read_line(int column) override;

private:
    bool pupil_left() const;
    // Waits at most `timeout_ms` for one window event and handles it.
    void handle_next_event(std::uint64_t timeout_ms);
    void handle_pending_events();
    void handle(const SDL_Event& event);
    void handle_key(const SDL_KeyboardEvent& key);
    void handle_text(const char* text);
    bool caret_visible() const;
    void show();

    WindowView view_;
    toolkit::PixelBuffer* surface_ = nullptr;
    TypeAhead type_ahead_;
    bool window_closed_ = false;
    // The answer being read, if any, and when its caret last began a blink.
    LineEditor* answer_ = nullptr;
    bool answer_ended_ = false;
    std::uint64_t blink_start_ = 0;
    bool caret_shown_ = false;
};

}  // namespace platform
