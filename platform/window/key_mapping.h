#pragma once
// Desktop key presses as the console reports them to the lesson.
#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

namespace platform {

// 27 ESC, 13 Enter (main or keypad), 8 Backspace, 9 Tab; the character of a printable key
// (letters follow Shift and Caps Lock, Ctrl+letter gives its control code 1..26, the keypad
// gives digits only with Num Lock, other keys give their unshifted character: key codes know
// no layout's shifted signs); 0 for a key with no character (function, cursor and editing
// keys, Alt+letter), which is still one press. Nothing for a modifier or lock key alone.
// The window takes characters from the text the layout types (window_keys.h): a printable
// code here only says which key went down, and stands for its character when no text comes.
std::optional<int> console_key(SDL_Keycode key, std::uint16_t modifiers);

// Alt+Enter switches between full screen and a window; it is never a key for the lesson.
bool switches_full_screen(SDL_Keycode key, std::uint16_t modifiers);

}  // namespace platform
