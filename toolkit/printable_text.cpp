/*
 * Walks the text one decoded character at a time and builds a copy in which control characters,
 * backslashes and undecodable bytes become visible escapes.
 */
#include "toolkit/printable_text.h"

#include <cstdio>

#include "toolkit/utf8_text.h"

namespace toolkit {

namespace {

std::string escape(const char* format, unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const auto character = next_character(text, at);
        if (!character) {
            // One byte at a time: the next may start a character.
            at = from + 1;
            shown += escape("\\x%02x", static_cast<unsigned char>(text[from]));
        } else if (*character == '\\') {
            shown += "\\\\";
        } else if (*character == '\n') {
            shown += "\\n";
        } else if (*character == '\t') {
            shown += "\\t";
        } else if (*character == '\r') {
            shown += "\\r";
        } else if (is_control(*character)) {
            // Code 0x1b takes the two-digit form, and 0x9b the four-digit one, which tells it from
            // a stray byte 0x9b.
            shown += escape(*character < 0x80 ? "\\x%02x" : "\\u%04x", *character);
        } else {
            // Copies the character's original bytes, so nothing is re-encoded.
            shown.append(text, from, at - from);
        }
    }
    return shown;
}

}  // namespace toolkit
