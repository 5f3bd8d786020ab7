// The flood fill of raster.h, by spans: a row's run of non-border pixels is found with a
// word-at-a-time scan, filled with one memset and marked visited, and the rows above and below
// it are searched for runs not visited yet.
#include <algorithm>
#include <bitset>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#include "toolkit/raster/raster.h"

namespace toolkit {

namespace {

using Word = std::uint64_t;
constexpr int word_bytes = sizeof(Word);
constexpr Word each_byte_low = 0x0101010101010101;
constexpr Word each_byte_high = 0x8080808080808080;

// Eight pixels, the leftmost in the lowest byte whatever the machine's byte order.
Word load_pixels(const std::uint8_t* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// The high bit of every zero byte of `x`, and no other bit: exact for every byte (no
// borrow runs between them), so that the last one can be trusted too.
Word zero_bytes_exactly(Word x) {
    return ~(((x & ~each_byte_high) + ~each_byte_high) | x | ~each_byte_high);
}

// The same with fewer steps: only the lowest flag is exact (a borrow may flag a byte above
// a zero one), which is all a forward scan needs.
Word zero_bytes_from_the_left(Word x) { return (x - each_byte_low) & ~x & each_byte_high; }

int first_hit(Word hits) { return std::countr_zero(hits) / 8; }
int last_hit(Word hits) { return word_bytes - 1 - std::countl_zero(hits) / 8; }

// The first x in [from, to) whose pixel is the border colour (`to_border`) or is not; `to`
// when there is none. Four words a step, tested together: spans are mostly long.
template <bool to_border>
int scan_forward(const std::uint8_t* row, int from, int to, std::uint8_t border) {
    const Word borders = each_byte_low * border;
    const auto hits = [borders](const std::uint8_t* at) {
        const Word x = load_pixels(at) ^ borders;
        return to_border ? zero_bytes_from_the_left(x) : x;
    };
    constexpr int step = 4 * word_bytes;
    int x = from;
    for (; x + step <= to; x += step) {
        const Word found[4] = {hits(row + x), hits(row + x + word_bytes),
                               hits(row + x + 2 * word_bytes), hits(row + x + 3 * word_bytes)};
        if ((found[0] | found[1] | found[2] | found[3]) == 0) continue;
        for (int i = 0;; ++i)
            if (found[i]) return x + i * word_bytes + first_hit(found[i]);
    }
    for (; x + word_bytes <= to; x += word_bytes)
        if (const Word found = hits(row + x)) return x + first_hit(found);
    while (x < to && (row[x] == border) != to_border) ++x;
    return x;
}

// The last x at or before `from` whose pixel is the border colour; -1 when there is none.
int scan_back_to_border(const std::uint8_t* row, int from, std::uint8_t border) {
    const Word borders = each_byte_low * border;
    int x = from;
    for (; x - word_bytes + 1 >= 0; x -= word_bytes)
        if (const Word found = zero_bytes_exactly(load_pixels(row + x - word_bytes + 1) ^ borders))
            return x - word_bytes + 1 + last_hit(found);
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
            // Ten words: plain stores beat a call to memset.
            std::fill(bits, bits + words_per_row, Word{0});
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

    std::bitset<surface_height> row_in_use_;
    // Left uninitialised: a row's words are cleared when the fill first reaches it.
    std::unique_ptr<Word[]> bits_{new Word[surface_height * words_per_row]};
};

struct Span {
    int y, left, right;
};

class SpanFill {
public:
    SpanFill(PixelBuffer& surface, std::uint8_t border, std::uint8_t fill)
        : surface_(surface), border_(border), fill_(fill) {
        // Enough for a box of the lesson without growing; a maze may need more.
        pending_.reserve(64);
    }

    // Fills the whole run of non-border pixels through (x, y), which must be one of them and
    // not yet visited, and keeps it to search around; returns its right end.
    int take_span(int y, int x) {
        std::uint8_t* row = row_pixels(y);
        const int left = scan_back_to_border(row, x - 1, border_) + 1;
        const int right = scan_forward<true>(row, x + 1, surface_width, border_) - 1;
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
            x = scan_forward<false>(row, x, right + 1, border_);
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
