#pragma once
// UTF-8 text a character at a time, for checks of what a text holds and for showing it safely.
#include <cstddef>
#include <optional>
#include <string_view>

namespace toolkit {

// The next character of UTF-8 text from `at`, which it passes; nothing when the bytes there
// are no character (a stray or missing continuation byte, an overlong form, a surrogate).
std::optional<char32_t> next_character(std::string_view text, std::size_t& at);

// C0 and C1 controls and DEL.
bool is_control(char32_t character);

}  // namespace toolkit
