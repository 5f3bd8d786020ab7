// The flood fill of raster.h, by spans: a row's run of non-border pixels is found with a
// word-at-a-time scan, filled with one memset and marked visited, and the rows above and below
// it are searched for runs not visited yet.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "toolkit/raster.h"

namespace toolkit {

namespace {

using Word = std::uint64_t;
constexpr int word_bytes = sizeof(Word);
constexpr Word each_byte_low = 0x0101010101010101;
constexpr Word each_byte_high = 0x8080808080808080;

Word load_pixels(const std::uint8_t* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of every byte of `word` equal to `colour`, and no other bit: exact for every
// byte (no borrow runs between them), so the first and the last hit can both be trusted.
Word bytes_equal(Word word, std::uint8_t colour) {
    const Word x = word ^ (each_byte_low * colour);
    return ~(((x & ~each_byte_high) + ~each_byte_high) | x | ~each_byte_high);
}

// Offsets, in pixels, of the first and the last hit of a non-zero mask within its word.
int first_hit(Word hits) {
    if constexpr (std::endian::native == std::endian::little) return std::countr_zero(hits) / 8;
    return std::countl_zero(hits) / 8;
}
int last_hit(Word hits) {
    if constexpr (std::endian::native == std::endian::little)
        return word_bytes - 1 - std::countl_zero(hits) / 8;
    return word_bytes - 1 - std::countr_zero(hits) / 8;
}

// The first x in [from, to) whose pixel is (`is_border`) or is not (`!is_border`) the border
// colour; `to` when there is none.
int scan_forward(const std::uint8_t* row, int from, int to, std::uint8_t border, bool is_border) {
    const Word wanted = is_border ? 0 : each_byte_high;
    int x = from;
    for (; x + word_bytes <= to; x += word_bytes)
        if (const Word hits = bytes_equal(load_pixels(row + x), border) ^ wanted)
            return x + first_hit(hits);
    while (x < to && (row[x] == border) != is_border) ++x;
    return x;
}

// The last x at or before `from` whose pixel is the border colour; -1 when there is none.
int scan_back_to_border(const std::uint8_t* row, int from, std::uint8_t border) {
    int x = from;
    for (; x - word_bytes + 1 >= 0; x -= word_bytes)
        if (const Word hits = bytes_equal(load_pixels(row + x - word_bytes + 1), border))
            return x - word_bytes + 1 + last_hit(hits);
    while (x >= 0 && row[x] != border) --x;
    return x;
}

// One bit a pixel for the spans already filled. A row's bits are cleared only when the fill
// first reaches it, so a small fill pays for its own rows and no more.
class VisitedMarks {
public:
    bool has(int y, int x) const {
        return row_in_use_[y] && (row_bits(y)[x / 64] >> (x % 64) & 1);
    }

    void mark(int y, int left, int right) {
        Word* bits = row_bits(y);
        if (!row_in_use_[y]) {
            std::memset(bits, 0, words_per_row * sizeof(Word));
            row_in_use_[y] = true;
        }
        for (int word = left / 64; word <= right / 64; ++word) {
            const int from = std::max(left, word * 64) % 64;
            const int to = std::min(right, word * 64 + 63) % 64;
            bits[word] |= (~Word{0} >> (63 - to)) & (~Word{0} << from);
        }
    }

    // The first x at or after `from` that is not marked; the surface width when there is none.
    int first_unmarked(int y, int from) const {
        const Word* bits = row_bits(y);
        int word = from / 64;
        Word free_bits = ~bits[word] & (~Word{0} << (from % 64));
        while (free_bits == 0) {
            if (++word == words_per_row) return surface_width;
            free_bits = ~bits[word];
        }
        return word * 64 + std::countr_zero(free_bits);
    }

private:
    static constexpr int words_per_row = (surface_width + 63) / 64;

    Word* row_bits(int y) { return &bits_[y * words_per_row]; }
    const Word* row_bits(int y) const { return &bits_[y * words_per_row]; }

    std::array<bool, surface_height> row_in_use_{};
    std::unique_ptr<Word[]> bits_ =
        std::make_unique_for_overwrite<Word[]>(surface_height * words_per_row);
};

struct Span {
    int y, left, right;
};

class SpanFill {
public:
    SpanFill(PixelBuffer& surface, std::uint8_t border, std::uint8_t fill)
        : surface_(surface), border_(border), fill_(fill) {}

    // Fills the whole run of non-border pixels through (x, y), which must be one of them and
    // not yet visited, and keeps it to search around; returns its right end.
    int take_span(int y, int x) {
        std::uint8_t* row = row_pixels(y);
        const int left = scan_back_to_border(row, x - 1, border_) + 1;
        const int right = scan_forward(row, x + 1, surface_width, border_, true) - 1;
        visited_.mark(y, left, right);
        std::memset(row + left, fill_, right - left + 1);
        pending_.push_back({y, left, right});
        return right;
    }

    // Takes every run of row y that touches [left, right] and has not been visited.
    void search_row(int y, int left, int right) {
        if (y < 0 || y >= surface_height) return;
        const std::uint8_t* row = row_pixels(y);
        for (int x = left;;) {
            x = scan_forward(row, x, right + 1, border_, false);
            if (x > right) return;
            x = visited_.has(y, x) ? visited_.first_unmarked(y, x) : take_span(y, x) + 1;
        }
    }

    void fill_all_pending() {
        while (!pending_.empty()) {
            const Span span = pending_.back();
            pending_.pop_back();
            search_row(span.y - 1, span.left, span.right);
            search_row(span.y + 1, span.left, span.right);
        }
    }

private:
    std::uint8_t* row_pixels(int y) { return &surface_.pixels[y * surface_width]; }

    PixelBuffer& surface_;
    const std::uint8_t border_;
    const std::uint8_t fill_;
    VisitedMarks visited_;
    std::vector<Span> pending_;
};

}  // namespace

void flood_fill(PixelBuffer& surface, int x, int y, std::uint8_t border, std::uint8_t fill) {
    if (!PixelBuffer::contains(x, y) || surface.at(x, y) == border) return;
    // Visited marks, not the fill colour, end the walk: the area may already hold that colour.
    SpanFill spans(surface, border, fill);
    spans.take_span(y, x);
    spans.fill_all_pending();
}

}  // namespace toolkit
