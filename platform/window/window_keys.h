#pragma once
// Which of the window's key presses and typed text the lesson takes, and what they do: only
// keys pressed after the lesson asks count. At a pause that is one key pressed once the pause
// is shown; at an answer, the keys pressed once the prompt is shown, which edit the line.
// Keys pressed while the lesson draws or waits are dropped. Characters come from the typed
// text, so every keyboard layout types what its keys show; a press only says which key went
// down. Pure code: the window back end feeds it its events.
#include <optional>
#include <string_view>

#include "platform/line_editor.h"

namespace platform {

struct KeyPress {
    int key;                  // which key: the keyboard repeats the key pressed last
    std::optional<int> code;  // its console code (key_mapping.h); nothing for a modifier alone
    bool repeat;              // the keyboard repeating a held key
};

class WindowKeys {
public:
    // One key for a pause, from the next press on.
    void ask_for_key();
    // A line typed into `editor` and ended by Enter, from the next press on.
    void ask_for_line(LineEditor& editor);
    // Nothing asked: every key is dropped. Also in force once a pause has its key or the
    // line has ended.
    void stop_asking();

    // Each is true when it changed the line's text, so its echo must be shown again.
    bool press(const KeyPress& key);
    bool type(std::string_view text);
    // Every event pending has been given: a pause's key whose text never came (a dead key, an
    // input method still composing) is taken with its own code.
    void events_handled();

    // The pause's key, once pressed: 27 ESC, 13 Enter, the character a printable key typed.
    std::optional<int> key_taken() const { return key_taken_; }
    bool line_ended() const { return line_ended_; }

private:
    enum class Asked { nothing, key, line };

    void take_key(int code);
    bool edit_line(int code);

    Asked asked_ = Asked::nothing;
    LineEditor* line_ = nullptr;
    std::optional<int> key_taken_;
    bool line_ended_ = false;
    // The key pressed last, even before the ask, and whether that press counts: its repeats
    // and the text it types count with it.
    std::optional<int> last_key_;
    bool last_key_counts_ = false;
    // A pause's printable key, waiting for the text that tells its character in the layout.
    std::optional<int> key_awaiting_text_;
};

}  // namespace platform
