/*
 * Turns a key and its modifiers into a console code through a chain of tests in which the first
 * match wins. An empty result and 0 differ: the first is no press for the lesson, the second is a
 * press without a character. Nothing is kept between calls; Shift, Caps Lock and Num Lock are read
 * from the modifiers passed in.
 */
#include "platform/window/key_mapping.h"

#include <SDL_keyboard.h>

namespace platform {

namespace {

bool is_modifier_or_lock(SDL_Keycode key) {
    switch (key) {
    case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LSHIFT: case SDLK_RSHIFT:
    case SDLK_LALT: case SDLK_RALT:
    case SDLK_LGUI: case SDLK_RGUI:
    case SDLK_MODE:
    case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: case SDLK_SCROLLLOCK:
        return true;
    default:
        return false;
    }
}

bool is_enter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// Needs a key from a to z, which console_key checks first. Alt is tested before Ctrl, so the two
// together give 0. Ctrl+C has index 2 and gives 3.
int letter_code(SDL_Keycode key, std::uint16_t modifiers) {
    if (modifiers & KMOD_ALT) return 0;
    const int index = key - SDLK_a;
    if (modifiers & KMOD_CTRL) return index + 1;
    // Shift and Caps Lock cancel out: with both on, the letter is lower case.
    const bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    return (upper ? 'A' : 'a') + index;
}

// Keypad keys that are digits with Num Lock on and cursor keys without it.
std::optional<int> keypad_digit(SDL_Keycode key) {
    switch (key) {
    case SDLK_KP_0: return '0';
    case SDLK_KP_1: return '1';
    case SDLK_KP_2: return '2';
    case SDLK_KP_3: return '3';
    case SDLK_KP_4: return '4';
    case SDLK_KP_5: return '5';
    case SDLK_KP_6: return '6';
    case SDLK_KP_7: return '7';
    case SDLK_KP_8: return '8';
    case SDLK_KP_9: return '9';
    case SDLK_KP_PERIOD: return '.';
    default: return std::nullopt;
    }
}

std::optional<int> keypad_sign(SDL_Keycode key) {
    switch (key) {
    case SDLK_KP_DIVIDE: return '/';
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    case SDLK_KP_EQUALS: return '=';
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<int> console_key(SDL_Keycode key, std::uint16_t modifiers) {
    if (is_modifier_or_lock(key)) return std::nullopt;
    if (is_enter(key)) return 13;
    if (key >= SDLK_a && key <= SDLK_z) return letter_code(key, modifiers);
    if (const auto digit = keypad_digit(key)) return (modifiers & KMOD_NUM) ? *digit : 0;
    if (const auto sign = keypad_sign(key)) return *sign;
    // Below 128 SDL's key codes are the ASCII codes of the keys' own characters;
    // Delete (127) is an editing key with no character on a console.
    if (key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_ESCAPE || (key >= ' ' && key <= '~'))
        return static_cast<int>(key);
    return 0;
}

// Ask this before console_key, which gives 13 for Enter whatever the modifiers and so would end an
// answer on Alt+Enter.
bool switches_full_screen(SDL_Keycode key, std::uint16_t modifiers) {
    return is_enter(key) && (modifiers & KMOD_ALT);
}

}  // namespace platform
