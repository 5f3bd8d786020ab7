// Desktop keys as console key codes, and the one combination that belongs to the window.
#include <gtest/gtest.h>

#include <optional>

#include "platform/window/key_mapping.h"

using platform::console_key;

// Checks how SDL key codes and modifier bits are translated, by calling console_key and
// switches_full_screen directly with made-up key presses. The first test walks a table of presses
// and compares the code each one gives; the second asks for a plain yes or no on five
// combinations. The two tests share no state, so either can run alone.
TEST(KeyMapping, gives_each_key_the_code_a_console_gives_it) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        std::uint16_t modifiers;
        // 0 and an empty optional are different answers and never compare equal: 0 is expected for
        // presses such as F1, Up or Alt+x, the empty one for a modifier or lock key by itself.
        std::optional<int> code;  // nothing: not a key at all
    };
    // Caps Lock and Shift cancel out on a letter, so both together give 'a' again, and Ctrl+C
    // gives 3, the place of C in the alphabet. Shift leaves the digit 1 as it is, and keypad 7 is
    // '7' only while the Num Lock bit is set.
    const Case cases[] = {
        {"a", SDLK_a, KMOD_NONE, 'a'},
        {"Shift+a", SDLK_a, KMOD_LSHIFT, 'A'},
        {"Caps Lock a", SDLK_z, KMOD_CAPS, 'Z'},
        {"Caps Lock Shift+a", SDLK_a, KMOD_CAPS | KMOD_RSHIFT, 'a'},
        {"Ctrl+C", SDLK_c, KMOD_LCTRL, 3},
        {"Alt+x", SDLK_x, KMOD_LALT, 0},
        {"7", SDLK_7, KMOD_NONE, '7'},
        {"Shift+1", SDLK_1, KMOD_LSHIFT, '1'},
        {"space", SDLK_SPACE, KMOD_NONE, ' '},
        {"slash", SDLK_SLASH, KMOD_NONE, '/'},
        {"backquote", SDLK_BACKQUOTE, KMOD_NONE, '`'},
        {"keypad 7, Num Lock", SDLK_KP_7, KMOD_NUM, '7'},
        {"keypad 7 is Home", SDLK_KP_7, KMOD_NONE, 0},
        {"keypad divide", SDLK_KP_DIVIDE, KMOD_NONE, '/'},
        {"ESC", SDLK_ESCAPE, KMOD_NONE, 27},
        {"Enter", SDLK_RETURN, KMOD_NONE, 13},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, 13},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, 8},
        {"Tab", SDLK_TAB, KMOD_NONE, 9},
        {"Delete", SDLK_DELETE, KMOD_NONE, 0},
        {"F1", SDLK_F1, KMOD_NONE, 0},
        {"F12", SDLK_F12, KMOD_LSHIFT, 0},
        {"Up", SDLK_UP, KMOD_NONE, 0},
        {"Page Down", SDLK_PAGEDOWN, KMOD_NONE, 0},
        {"Left Shift alone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
        {"Right Ctrl alone", SDLK_RCTRL, KMOD_RCTRL, std::nullopt},
        {"Alt alone", SDLK_LALT, KMOD_LALT, std::nullopt},
        {"AltGr alone", SDLK_MODE, KMOD_MODE, std::nullopt},
        {"Super alone", SDLK_RGUI, KMOD_RGUI, std::nullopt},
        {"Caps Lock", SDLK_CAPSLOCK, KMOD_NONE, std::nullopt},
        {"Num Lock", SDLK_NUMLOCKCLEAR, KMOD_NUM, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(console_key(c.key, c.modifiers), c.code);
    }
}

TEST(KeyMapping, only_alt_with_either_enter_switches_full_screen) {
    EXPECT_TRUE(platform::switches_full_screen(SDLK_RETURN, KMOD_LALT));
    // The Num Lock bit is set here too, so the modifiers must be tested for an Alt bit, not
    // compared whole with one value.
    EXPECT_TRUE(platform::switches_full_screen(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM));
    EXPECT_FALSE(platform::switches_full_screen(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(platform::switches_full_screen(SDLK_RETURN, KMOD_LCTRL));
    EXPECT_FALSE(platform::switches_full_screen(SDLK_a, KMOD_LALT));
}
