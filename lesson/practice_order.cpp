/*
 * Sorts the possible questions into kinds from easy to hard, then walks a level up and down that
 * list as marks come in. Each call of next() moves the level, picks a kind near it or one due
 * again after a slip, and draws an unused question from it. Levels and repeats are indexes into
 * kinds_, so its order stays fixed after construction and emptied kinds keep their place.
 */
#include "lesson/practice_order.h"

#include <algorithm>
#include <iterator>

namespace lesson {

namespace {

// How many questions after a slip its kind comes again.
constexpr int again_after = 3;

}  // namespace

PracticeOrder::PracticeOrder(std::uint32_t seed, DenominatorRange range, int wanted)
    : state_(seed) {
    for (const MixedSubtraction& sum : practice_questions(range)) {
        const bool simplified = has_simplified_answer(sum);
        auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& known) {
            return known.denominator == sum.denominator && known.simplified == simplified;
        });
        if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), {sum.denominator, simplified, {}});
        kind->unused.push_back(sum);
    }
    // Easier first: a smaller denominator, and without simplifying before with it.
    std::sort(kinds_.begin(), kinds_.end(), [](const Kind& a, const Kind& b) {
        return a.denominator != b.denominator ? a.denominator < b.denominator
                                              : a.simplified < b.simplified;
    });
    int available = 0;
    for (const Kind& kind : kinds_) available += static_cast<int>(kind.unused.size());
    // next() may be called at most this many times: with every kind empty, the remainder by
    // unused.size() would divide by zero.
    length_ = std::min(wanted, available);
}

// A small generator of its own (splitmix64), so that a seed gives the same set everywhere.
std::uint32_t PracticeOrder::draw() {
    // The state moves on with each draw, and unsigned overflow wraps, which the generator relies
    // on.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

std::size_t PracticeOrder::kind_with_questions_near(std::size_t level) const {
    // Outwards from the level, the easier side first.
    for (std::size_t distance = 0; distance < kinds_.size(); ++distance) {
        // The first test keeps the unsigned subtraction from wrapping. From level 4 the order
        // tried is 4, 3, 5, 2, 6.
        if (level >= distance && !kinds_[level - distance].unused.empty()) return level - distance;
        if (level + distance < kinds_.size() && !kinds_[level + distance].unused.empty())
            return level + distance;
    }
    return level;
}

MixedSubtraction PracticeOrder::next(std::optional<bool> last_right) {
    if (last_right && *last_right) {
        // With 20 kinds, a right answer at level 19 leads to level 10.
        level_ = level_ + 1 < kinds_.size() ? level_ + 1 : kinds_.size() / 2;
    } else if (last_right) {
        level_ = level_ > 0 ? level_ - 1 : 0;
        // asked_ already counts the slipped question: a slip at index 4 finds asked_ at 5 and is
        // due at 7. last_kind_ is stored because the question may have come from another kind than
        // level_.
        again_.push_back({last_kind_, asked_ - 1 + again_after});
    }

    std::size_t kind = kind_with_questions_near(level_);
    const auto due = std::find_if(again_.begin(), again_.end(), [this](const Again& again) {
        // Due is a lower bound, as one call serves one repeat and others may have to wait. An
        // entry whose kind is used up is passed over.
        return again.due <= asked_ && !kinds_[again.kind].unused.empty();
    });
    if (due != again_.end()) {
        kind = due->kind;
        again_.erase(due);
    }

    auto& unused = kinds_[kind].unused;
    const auto chosen = unused.begin() + static_cast<std::ptrdiff_t>(draw() % unused.size());
    // Copied out first, because erase invalidates the iterator.
    const MixedSubtraction sum = *chosen;
    unused.erase(chosen);
    last_kind_ = kind;
    ++asked_;
    return sum;
}

}  // namespace lesson
