#include "record/results_csv.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace record {

namespace {

bool needs_quotes(const std::string& field) {
    return field.find_first_of(",\"\r\n") != std::string::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

// Adds the fields of line[from, to), which holds no quote, that a comma ends there, eight
// bytes a step: a comma's byte of the exclusive or with commas is zero, and each zero byte is
// flagged exactly (no borrow runs from one byte to the next), so every flag is a comma.
// Returns where the field that goes on past `to` starts.
std::size_t split_at_commas(std::string_view line, std::size_t from, std::size_t to,
                            std::vector<std::string_view>& fields) {
    using Word = std::uint64_t;
    constexpr Word low_seven_bits = 0x7F7F7F7F7F7F7F7F;
    constexpr Word commas = 0x0101010101010101 * ',';
    std::size_t start = from;
    const auto field_to = [&](std::size_t comma) {
        fields.emplace_back(line.data() + start, comma - start);
        start = comma + 1;
    };
    std::size_t at = from;
    for (; at + sizeof(Word) <= to; at += sizeof(Word)) {
        Word word;
        std::memcpy(&word, line.data() + at, sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        const Word x = word ^ commas;
        // The high bit of each zero byte, and no other bit.
        Word is_comma = ~(((x & low_seven_bits) + low_seven_bits) | x | low_seven_bits);
        for (; is_comma != 0; is_comma &= is_comma - 1)
            field_to(at + static_cast<std::size_t>(std::countr_zero(is_comma)) / 8);
    }
    for (; at < to; ++at)
        if (line[at] == ',') field_to(at);
    return start;
}

}  // namespace

std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& field = fields[i];
        if (!needs_quotes(field)) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

bool split_csv_fields(std::string_view line, std::vector<std::string_view>& fields,
                      std::string& unescaped) {
    fields.clear();
    unescaped.clear();
    // The C library's searches, each once over the line: for a line break, then from quote to
    // quote. Between the quoted fields (most lines have none) only the commas are looked for.
    const auto find = [line](char c, std::size_t from) {
        const void* found = std::memchr(line.data() + from, c, line.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - line.data())
                     : line.size();
    };
    if (find('\r', 0) < line.size() || find('\n', 0) < line.size()) return false;
    // Never more than the line: the views into it stay where they are.
    unescaped.reserve(line.size());
    for (std::size_t at = 0;;) {
        const std::size_t quote = find('"', at);
        const std::size_t field_start = split_at_commas(line, at, quote, fields);
        if (quote == line.size()) {
            fields.push_back(line.substr(field_start));
            return true;
        }
        if (field_start != quote) return false;  // a quote inside an unquoted field
        // A quoted field: up to the quote that no second quote follows. Without a doubled
        // quote inside, it is the text between its quotes as it stands.
        const std::size_t start = unescaped.size();
        bool doubled = false;
        const std::size_t first = quote + 1;
        for (at = first;;) {
            const std::size_t closing = find('"', at);
            if (closing == line.size()) return false;  // never closed
            unescaped.append(line.substr(at, closing - at));
            at = closing + 1;
            if (at < line.size() && line[at] == '"') {
                unescaped += '"';
                doubled = true;
                ++at;
                continue;
            }
            break;
        }
        fields.push_back(doubled ? std::string_view(unescaped).substr(start)
                                 : line.substr(first, at - 1 - first));
        if (!doubled) unescaped.resize(start);
        if (at == line.size()) return true;
        if (line[at] != ',') return false;  // text after the closing quote
        ++at;
    }
}

}  // namespace record
