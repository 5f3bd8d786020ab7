// The window's keys as the lesson takes them: only keys pressed once a pause or a prompt is
// shown count, characters come from the typed text, and the answer's line editing.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/window/window_keys.h"
#include "toolkit/raster/pixel_buffer.h"

using platform::KeyPress;
using platform::LineEditor;
using platform::WindowKeys;

namespace {

// One window event: a key going down, or the text it typed (which SDL sends right after it).
using Event = std::variant<KeyPress, std::string>;

// A key whose console code is its identity too, as for most keys in these cases.
KeyPress down(int code) { return {code, code, false}; }
KeyPress held(int code) { return {code, code, true}; }
constexpr int shift_key = 1000;
constexpr int seven_key = 1001;
const KeyPress shift{shift_key, std::nullopt, false};

// A printable key as the desktop gives it: the press, then its character as text.
std::vector<Event> typed(const std::string& text) {
    std::vector<Event> events;
    for (const char c : text) {
        events.emplace_back(down(static_cast<unsigned char>(c)));
        events.emplace_back(std::string(1, c));
    }
    return events;
}

// Gives the events as one batch; true when any of them asked for the echo to be shown again.
bool give(WindowKeys& keys, const std::vector<Event>& events) {
    bool changed = false;
    for (const auto& event : events) {
        if (const auto* press = std::get_if<KeyPress>(&event))
            changed = keys.press(*press) || changed;
        else
            changed = keys.type(std::get<std::string>(event)) || changed;
    }
    keys.events_handled();
    return changed;
}

// Console keys as bytes, each as the desktop sends it: printable ones and non-ASCII bytes
// with their text, editing and control keys (\b, \x1b, \r, \t, Ctrl+A) as presses alone.
std::vector<Event> console_keys(const std::string& bytes) {
    std::vector<Event> events;
    for (const char c : bytes) {
        const int byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte != 127) {
            events.emplace_back(KeyPress{byte, byte <= '~' ? byte : 0, false});
            events.emplace_back(std::string(1, c));
        } else {
            events.emplace_back(down(byte));
        }
    }
    return events;
}

struct WindowKeysAnswer : testing::Test {
    toolkit::PixelBuffer surface;
    LineEditor editor{surface, 40};
    WindowKeys keys;

    void SetUp() override { keys.ask_for_line(editor); }
};

}  // namespace

TEST_F(WindowKeysAnswer, keys_edit_the_line_as_a_console_does) {
    struct Case {
        const char* keys;  // \b Backspace, \x1b ESC, \r Enter
        const char* text;
        bool ended;
    };
    const Case cases[] = {
        {"\b\b7", "7", false},          // Backspace on an empty line does nothing
        {"12\x1b" "5", "5", false},     // ESC mid-line empties it
        {"\x1b\x1b", "", false},        // ESC on an empty line
        {"48\b9", "49", false},
        {"3\xe9/4", "3/4", false},      // a non-ASCII character is ignored
        {"1\t2\x01", "12", false},      // so are Tab and control codes
        {"4/5\r9", "4/5", true},        // Enter ends it; later keys are dropped
        {"\r", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.keys << '"');
        LineEditor line(surface, 40);
        keys.ask_for_line(line);
        give(keys, console_keys(c.keys));
        EXPECT_EQ(line.text(), c.text);
        EXPECT_EQ(keys.line_ended(), c.ended);
    }
}

TEST_F(WindowKeysAnswer, only_keys_that_change_the_text_ask_for_the_echo_again) {
    struct Case {
        const char* name;
        std::vector<Event> before;
        std::vector<Event> events;
        bool changed;
    };
    const Case cases[] = {
        {"a digit", {}, typed("4"), true},
        {"a character's press alone", {}, {down('4')}, false},
        {"Backspace on an empty line", {}, {down(8)}, false},
        {"ESC on an empty line", {}, {down(27)}, false},
        {"Backspace", typed("4"), {down(8)}, true},
        {"a character past the limit", typed(std::string(41, '1')), typed("2"), false},
        {"a non-ASCII character", {}, console_keys("\xc3"), false},
        {"a modifier", {}, {shift}, false},
        {"Enter", typed("4"), {down(13)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineEditor line(surface, 40);
        keys.ask_for_line(line);
        give(keys, c.before);
        EXPECT_EQ(give(keys, c.events), c.changed);
    }
}

TEST_F(WindowKeysAnswer, a_held_key_repeats_only_when_it_went_down_at_the_prompt) {
    give(keys, {down('6'), std::string("6"), held('6'), std::string("6"), held('6'), std::string("6")});
    give(keys, {down(8), held(8)});
    EXPECT_EQ(editor.text(), "6");
    // A press that SDL marks as a repeat of a key not pressed last is a press of its own.
    give(keys, {down('1'), std::string("1"), held('2'), std::string("2")});
    EXPECT_EQ(editor.text(), "612");
}

TEST_F(WindowKeysAnswer, characters_come_from_the_layout_s_text_not_the_key) {
    // A German keyboard: Shift+7 types "/", and the key code knows only "7".
    give(keys, typed("4"));
    give(keys, {shift, KeyPress{seven_key, '7', false}, std::string("/")});
    give(keys, typed("5"));
    EXPECT_EQ(editor.text(), "4/5");
}

TEST(WindowKeysAsking, a_second_enter_after_an_answer_does_not_answer_the_next_stage) {
    toolkit::PixelBuffer surface;
    WindowKeys keys;
    LineEditor first(surface, 40);
    keys.ask_for_line(first);
    auto enter_twice = typed("4/5");
    enter_twice.insert(enter_twice.end(), {down(13), down(13)});
    give(keys, enter_twice);
    ASSERT_TRUE(keys.line_ended());
    keys.stop_asking();
    give(keys, {down(13)});  // pressed again while the lesson animates the answer

    LineEditor next(surface, 55);
    keys.ask_for_line(next);
    give(keys, {});
    EXPECT_FALSE(keys.line_ended());
    give(keys, typed("3"));
    give(keys, {down(13)});
    EXPECT_TRUE(keys.line_ended());
    EXPECT_EQ(next.text(), "3");
}

TEST(WindowKeysAsking, keys_during_a_card_do_not_pass_the_next_pauses) {
    WindowKeys keys;
    give(keys, typed("   "));  // Space three times while the card is shown
    for (int pause = 1; pause <= 3; ++pause) {
        SCOPED_TRACE(pause);
        keys.ask_for_key();
        give(keys, {});
        EXPECT_EQ(keys.key_taken(), std::nullopt);
        give(keys, typed(" "));
        EXPECT_EQ(keys.key_taken(), ' ');
        keys.stop_asking();
    }
}

TEST(WindowKeysAsking, text_and_repeats_of_a_key_pressed_before_the_prompt_are_dropped) {
    toolkit::PixelBuffer surface;
    LineEditor editor(surface, 40);
    WindowKeys keys;
    give(keys, {down('5')});
    keys.ask_for_line(editor);
    // The text of that press coming late (an input method), then the key still held.
    EXPECT_FALSE(give(keys, {std::string("5"), held('5'), std::string("5")}));
    EXPECT_EQ(editor.text(), "");
}

TEST(WindowKeysPause, takes_the_first_key_pressed_once_it_is_shown) {
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::optional<int> key;
    };
    const Case cases[] = {
        {"ESC", {down(27)}, 27},
        {"Enter", {down(13)}, 13},
        {"a function key", {KeyPress{2000, 0, false}}, 0},
        {"Space", typed(" "), ' '},
        {"a letter, then another in the same batch", typed("ab"), 'a'},
        {"Shift+7 on a German keyboard", {shift, KeyPress{seven_key, '7', false}, std::string("/")}, '/'},
        {"a key whose text never comes", {down('q')}, 'q'},
        {"a key whose text is not ASCII (AltGr+e)", {down('e'), std::string("\xe2\x82\xac")}, 'e'},
        {"a key whose text comes after the next press", {down('x'), down('y'), std::string("y")}, 'x'},
        {"a modifier alone", {shift}, std::nullopt},
        // Under a flood of keys SDL marks some presses as repeats: the keyboard repeats only the
        // key pressed last.
        {"a press marked as a repeat of a key not pressed last", {held('m'), std::string("m")}, 'm'},
        {"text with no press of its own", {std::string("t")}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowKeys keys;
        keys.ask_for_key();
        give(keys, c.events);
        EXPECT_EQ(keys.key_taken(), c.key);
    }
}

TEST(WindowKeysPause, a_held_key_is_one_key_however_many_pauses_it_lasts) {
    WindowKeys keys;
    keys.ask_for_key();
    give(keys, typed("k"));
    EXPECT_EQ(keys.key_taken(), 'k');
    keys.stop_asking();
    give(keys, {held('k'), std::string("k")});  // between the pauses
    keys.ask_for_key();
    give(keys, {held('k'), std::string("k"), held('k'), std::string("k")});
    EXPECT_EQ(keys.key_taken(), std::nullopt);
}
