/*
 * Decodes UTF-8 strictly, one character per call; the caller's index is the only state kept
 * between calls, and it must be below the text's size on entry.
 */
#include "toolkit/utf8_text.h"

namespace toolkit {

std::optional<char32_t> next_character(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0 || lead > 0xF4) return std::nullopt;
    char32_t character = lead & (0x3F >> more);
    for (; more > 0; --more, ++at) {
        // The offending byte is not passed, so the next call reads it as a lead: C3 41 gives
        // nothing, then 'A'.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < shortest[length] || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return character;
}

bool is_control(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace toolkit
