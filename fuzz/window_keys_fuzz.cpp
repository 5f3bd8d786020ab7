// Fuzz target: the window's key handling on any sequence of asks, key presses, typed text and
// ends of event batches. Checks that nothing is taken or typed while nothing is asked, that a
// pause takes one console code, that the line holds only printable ASCII within its limit and
// its echo shows exactly that text, and that every change of the text is reported.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/window/key_mapping.h"
#include "platform/line_editor.h"
#include "platform/window/window_keys.h"
#include "toolkit/raster/pixel_buffer.h"

namespace {

// The input as a stream of bytes; zeros once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }
    std::int32_t next_int() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | next();
        return static_cast<std::int32_t>(value);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void check(bool holds) {
    if (!holds) std::abort();
}

constexpr std::size_t echo_pixels = toolkit::surface_width * platform::echo_cell_height;

// An asked line's editor on a surface of its own, so that its echo can be compared with its
// text alone; the editor draws on the echo row only.
class Line {
public:
    platform::LineEditor& ask(int column) {
        std::fill_n(surface_.pixels.begin(), echo_pixels, 0);
        column_ = column;
        return editor_.emplace(surface_, column);
    }
    void forget() { editor_.reset(); }
    bool asked() const { return editor_.has_value(); }
    const std::string& text() const { return editor_->text(); }

    void check_text() const {
        check(static_cast<int>(text().size()) <= editor_->limit());
        for (const char c : text()) check(c >= ' ' && c <= '~');
    }
    // The echo row shows the text and nothing else, as the same text typed afresh does.
    void check_echo() const {
        static Line fresh;
        platform::LineEditor& editor = fresh.ask(column_);
        for (const char c : text()) editor.type(c);
        check(std::equal(surface_.pixels.begin(), surface_.pixels.begin() + echo_pixels,
                         fresh.surface_.pixels.begin()));
    }

private:
    toolkit::PixelBuffer surface_;
    std::optional<platform::LineEditor> editor_;
    int column_ = 1;
};

// A press: a small key number (so that repeats meet their key), then any SDL key code, the
// modifiers and the repeat flag.
platform::KeyPress next_press(Bytes& in) {
    const int key = in.next() % 8;
    const std::uint8_t code_byte = in.next();
    const SDL_Keycode sym = code_byte == 0xFF ? in.next_int() : code_byte;
    const auto modifiers = static_cast<std::uint16_t>(in.next() << 8 | in.next());
    return {key, platform::console_key(sym, modifiers), (in.next() & 1) != 0};
}

std::string next_text(Bytes& in) {
    std::string text(in.next() % 8, '\0');
    for (char& c : text) c = static_cast<char>(in.next());
    return text;
}

enum class Asked { nothing, key, line };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    platform::WindowKeys keys;
    static Line line;
    line.forget();
    Asked asked = Asked::nothing;
    while (!in.empty()) {
        const std::string before = line.asked() ? line.text() : "";
        const auto key_before = keys.key_taken();
        bool changed = false;
        switch (in.next() % 6) {
        case 0:
            keys.ask_for_key();
            asked = Asked::key;
            check(!keys.key_taken());
            break;
        case 1:
            keys.stop_asking();  // the editor is about to go: nothing may point at it
            keys.ask_for_line(line.ask(1 + in.next() % 80));
            asked = Asked::line;
            check(!keys.line_ended());
            continue;
        case 2:
            keys.stop_asking();
            asked = Asked::nothing;
            break;
        case 3:
            changed = keys.press(next_press(in));
            break;
        case 4:
            changed = keys.type(next_text(in));
            break;
        default:
            keys.events_handled();
            break;
        }
        const std::string after = line.asked() ? line.text() : "";
        check(changed == (after != before));
        if (asked != Asked::line) check(after == before);
        if (asked != Asked::key && keys.key_taken()) check(keys.key_taken() == key_before);
        if (const auto key = keys.key_taken()) {
            check(*key >= 0 && *key <= '~');
            if (key_before) check(key == key_before);
            asked = Asked::nothing;
        }
        if (keys.line_ended()) asked = Asked::nothing;
        if (line.asked()) line.check_text();
        if (changed) line.check_echo();
    }
    // An echo drawn with no change of text shows here at the latest, unless drawn over since.
    if (line.asked()) line.check_echo();
    return 0;
}
