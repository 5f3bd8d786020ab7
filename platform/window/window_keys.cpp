#include "platform/window/window_keys.h"

#include "platform/line_keys.h"

namespace platform {

namespace {

bool is_printable(int code) { return code >= ' ' && code <= '~'; }

}  // namespace

void WindowKeys::ask_for_key() {
    stop_asking();
    asked_ = Asked::key;
}

void WindowKeys::ask_for_line(LineEditor& editor) {
    stop_asking();
    asked_ = Asked::line;
    line_ = &editor;
}

void WindowKeys::stop_asking() {
    asked_ = Asked::nothing;
    line_ = nullptr;
    key_taken_.reset();
    line_ended_ = false;
    last_key_counts_ = false;
    key_awaiting_text_.reset();
}

bool WindowKeys::press(const KeyPress& key) {
    if (!key.code) return false;  // a modifier alone only shapes the next key's character
    // Text comes right after its own press, so a pause's key still waiting for it has none.
    if (key_awaiting_text_) take_key(*key_awaiting_text_);
    // The keyboard repeats only the key pressed last; under a flood of keys SDL marks other
    // presses as repeats too, and those are presses of their own.
    const bool repeats = key.repeat && last_key_ == key.key;
    if (!repeats) {
        last_key_ = key.key;
        last_key_counts_ = asked_ != Asked::nothing;
    }
    // A held key is one key at a pause; at an answer it repeats if it went down there.
    if (!last_key_counts_ || asked_ == Asked::nothing || (repeats && asked_ == Asked::key))
        return false;
    if (asked_ == Asked::line) return edit_line(*key.code);
    if (is_printable(*key.code))
        key_awaiting_text_ = *key.code;
    else
        take_key(*key.code);
    return false;
}

bool WindowKeys::type(std::string_view text) {
    if (!last_key_counts_ || asked_ == Asked::nothing) return false;
    if (asked_ == Asked::key) {
        if (key_awaiting_text_)
            take_key(text.size() == 1 && is_printable(text[0]) ? text[0] : *key_awaiting_text_);
        return false;
    }
    const std::size_t before = line_->text().size();
    for (const char c : text) line_->type(c);
    return line_->text().size() != before;
}

void WindowKeys::events_handled() {
    if (key_awaiting_text_) take_key(*key_awaiting_text_);
}

void WindowKeys::take_key(int code) {
    key_taken_ = code;
    key_awaiting_text_.reset();
    asked_ = Asked::nothing;
}

bool WindowKeys::edit_line(int code) {
    if (is_printable(code)) return false;  // its character comes as text
    const std::size_t before = line_->text().size();
    if (apply_line_key(*line_, code) == LineStep::ends) {
        line_ended_ = true;
        asked_ = Asked::nothing;
        return false;
    }
    return line_->text().size() != before;
}

}  // namespace platform
