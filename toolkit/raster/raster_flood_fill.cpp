// The flood fill of raster.h, by runs: a row's run of non-border pixels is found with the C
// library's byte searches, filled with one memset and marked filled, and the row beyond it is
// searched for the runs it touches. Only the parts of a run that stick out past the run it was
// found from need the row behind searched again (they "leak" back), so a plain box costs one
// search of each row, and a row that holds the very run of the row before is only checked.
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/raster/raster.h"

namespace toolkit {

namespace {

using Word = std::uint64_t;
constexpr Word each_byte_low = 0x0101010101010101;

// The first x in [from, to) whose pixel is not the border colour; `to` when there is none.
// Eight pixels a step: a pixel differs from the border where its byte of the exclusive or is
// not zero, and the lowest such byte of a little-endian load is the leftmost pixel.
int skip_border(const std::uint8_t* row, int from, int to, std::uint8_t border) {
    // Most searches stop at their first pixel: test it before loading words.
    if (from >= to || row[from] != border) return from;
    const Word borders = each_byte_low * border;
    int x = from;
    for (; x + static_cast<int>(sizeof(Word)) <= to; x += sizeof(Word)) {
        Word word;
        std::memcpy(&word, row + x, sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        if (const Word differs = word ^ borders) return x + std::countr_zero(differs) / 8;
    }
    while (x < to && row[x] == border) ++x;
    return x;
}

// The last x at or before `from` whose pixel is the border colour; -1 when there is none.
// memrchr is the GNU C library's (and the web build's): the search backwards memchr lacks.
int border_before(const std::uint8_t* row, int from, std::uint8_t border) {
    // Most runs begin where the search began: test that pixel before calling.
    if (from < 0 || row[from] == border) return from;
    const void* found = memrchr(row, border, from + 1);
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - row) : -1;
}

// The first x at or after `from` whose pixel is the border colour; the surface width when
// there is none.
int border_after(const std::uint8_t* row, int from, std::uint8_t border) {
    const void* found = std::memchr(row + from, border, surface_width - from);
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - row) : surface_width;
}

// Which runs are filled: one bit a pixel, set at the run's first pixel only. Runs are whole
// runs of the picture as it was (a filled run keeps its borders, and two runs of a row have
// a border between them), so the first pixel names its run.
//
// A fill reaches a new row only from the row beside it, so the rows it has reached are always
// one interval around the seed's: a row's bits are cleared when the interval first grows onto
// it, and a small fill pays for its own rows and no more. The bits themselves are scratch kept
// by the thread from one fill to the next, since allocating them would cost a small box a
// tenth of its time; no fill reads a bit it did not write.
class FilledRuns {
public:
    explicit FilledRuns(int seed_row) : top_(seed_row), bottom_(seed_row - 1) {}

    bool has(int y, int first_pixel) const {
        return y >= top_ && y <= bottom_ &&
               (row_bits(y)[first_pixel / 64] >> (first_pixel % 64) & 1);
    }

    void add(int y, int first_pixel) {
        Word* bits = row_bits(y);
        if (y < top_ || y > bottom_) {
            // Ten words: plain stores beat a call to memset.
            std::fill(bits, bits + words_per_row, Word{0});
            (y < top_ ? top_ : bottom_) = y;
        }
        bits[first_pixel / 64] |= Word{1} << (first_pixel % 64);
    }

private:
    static constexpr int words_per_row = (surface_width + 63) / 64;
    using Bits = std::array<Word, surface_height * words_per_row>;
    // Taken from the heap at a thread's first fill, so that only the rows fills reach are
    // ever touched: as thread-local storage itself, they would all be cleared as each
    // thread starts, whether it fills or not.
    static Bits& scratch() {
        // Left uncleared by `new`, as they may be.
        thread_local const std::unique_ptr<Bits> bits(new Bits);
        return *bits;
    }

    Word* row_bits(int y) { return &bits_[y * words_per_row]; }
    const Word* row_bits(int y) const { return &bits_[y * words_per_row]; }

    int top_, bottom_;  // the rows reached; none while bottom_ < top_
    Bits& bits_ = scratch();
};

// Row y is filled over [left, right]; row y + dy is still to be searched there.
struct Segment {
    int y, left, right, dy;
};

class RunFill {
public:
    RunFill(PixelBuffer& surface, std::uint8_t border, std::uint8_t fill, int seed_row)
        : surface_(surface), border_(border), fill_(fill), filled_(seed_row) {}

    void fill_from(int x, int y) {
        std::uint8_t* row = row_pixels(y);
        const auto [left, right] = run_through(row, x);
        fill_run(row, y, left, right);
        // Both ways from the seed's run before any leak: a box then never allocates the list.
        follow({y, left, right, 1});
        follow({y, left, right, -1});
        while (!pending_.empty()) {
            const Segment segment = pending_.back();
            pending_.pop_back();
            follow(segment);
        }
    }

private:
    // The ends of the run of non-border pixels through x, which must be one of them.
    std::pair<int, int> run_through(const std::uint8_t* row, int x) const {
        return {border_before(row, x - 1, border_) + 1, border_after(row, x + 1, border_) - 1};
    }

    void fill_run(std::uint8_t* row, int y, int left, int right) {
        filled_.add(y, left);
        std::memset(row + left, fill_, right - left + 1);
    }

    // Whether [left, right] is a whole run of row y not filled yet: then the row's search
    // would find that run alone and no leak. The answer is only branched on, never computed
    // with, so the processor runs on into the next row while this one is still being checked
    // (a search's result is needed before the next row can start).
    bool holds_the_same_run(const std::uint8_t* row, int y, int left, int right) const {
        return (left == 0 || row[left - 1] == border_) &&
               (right == surface_width - 1 || row[right + 1] == border_) &&
               !filled_.has(y, left) && !std::memchr(row + left, border_, right - left + 1);
    }

    // Fills every run of row segment.y + dy that touches the segment and is not filled yet,
    // keeps the leaks to search back later, and goes on from the last run at once, one row
    // further each time, until a row holds none: a box's rows are followed straight down
    // without a trip through the pending list.
    void follow(Segment segment) {
        for (;;) {
            const int y = segment.y + segment.dy;
            if (y < 0 || y >= surface_height) return;
            std::uint8_t* row = row_pixels(y);
            if (holds_the_same_run(row, y, segment.left, segment.right)) {
                fill_run(row, y, segment.left, segment.right);
                segment.y = y;
                continue;
            }
            bool found = false;
            Segment next;
            for (int x = segment.left; x <= segment.right;) {
                x = skip_border(row, x, segment.right + 1, border_);
                if (x > segment.right) break;
                const auto [left, right] = run_through(row, x);
                x = right + 2;
                if (filled_.has(y, left)) continue;
                fill_run(row, y, left, right);
                if (left < segment.left) pending_.push_back({y, left, segment.left - 1, -segment.dy});
                if (right > segment.right) pending_.push_back({y, segment.right + 1, right, -segment.dy});
                if (found) pending_.push_back(next);
                next = {y, left, right, segment.dy};
                found = true;
            }
            if (!found) return;
            segment = next;
        }
    }

    std::uint8_t* row_pixels(int y) { return &surface_.pixels[y * surface_width]; }

    PixelBuffer& surface_;
    const std::uint8_t border_;
    const std::uint8_t fill_;
    FilledRuns filled_;
    std::vector<Segment> pending_;
};

}  // namespace

void flood_fill(PixelBuffer& surface, int x, int y, std::uint8_t border, std::uint8_t fill) {
    if (!PixelBuffer::contains(x, y) || surface.at(x, y) == border) return;
    // Marks of the runs filled, not the fill colour, end the walk: the area may already hold
    // that colour.
    RunFill runs(surface, border, fill, y);
    runs.fill_from(x, y);
}

}  // namespace toolkit
