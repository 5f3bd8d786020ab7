#pragma once
// The desktop back end: the surface in a window, keys from the desktop's keyboard, real time.
// Only keys pressed after the lesson asks count (window_keys.h). Events are handled in batches:
// all that are pending, then one showing of the window if they changed what it shows, so a
// flood of keys can hold off neither the picture nor a close request. Closing the window or a
// leave signal (leave_signals.h), which wakes the wait at once, makes every wait and read
// report that the pupil has left.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

#include "toolkit/backend.h"
#include "platform/line_editor.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_view.h"

namespace platform {

class SdlWindowBackend : public toolkit::Backend {
public:
    explicit SdlWindowBackend(WindowSettings settings = {}) : view_(std::move(settings)) {}

    std::string open(toolkit::PixelBuffer& surface) override;
    void close() override;
    bool wait(int milliseconds) override;
    std::optional<int> read_key() override;
    std::optional<std::string> read_line(int column) override;
    toolkit::Leaving why_left() const override;

private:
    bool pupil_left() const;
    // Waits at most `timeout_ms` (-1: for ever) for an event, then handles it and every event
    // pending with it, and shows the window once if they or the caret's blink changed it.
    void handle_events(int timeout_ms);
    // Handles every event queued now; true when the window must be shown again.
    bool handle_queued_events();
    // Handles what is pending without waiting: keys pressed before the lesson asks are dropped.
    void drop_pending_keys();
    // True when the window must be shown again.
    bool handle(const SDL_Event& event);
    bool handle_key(const SDL_KeyboardEvent& key);
    // Starts the caret's blink again when the answer's text changed.
    bool answer_changed(bool changed);
    int ms_to_next_blink() const;
    bool caret_visible() const;
    void show();

    WindowView view_;
    toolkit::PixelBuffer* surface_ = nullptr;
    WindowKeys keys_;
    bool window_closed_ = false;
    bool size_changed_ = false;  // since the window was last shown
    // The answer being read, if any, and when its caret last began a blink.
    LineEditor* answer_ = nullptr;
    std::uint64_t blink_start_ = 0;
    bool caret_shown_ = false;
};

}  // namespace platform
