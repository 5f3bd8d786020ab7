/*
 * Hands out the questions of a practice set one at a time. The constructor groups the questions
 * into kinds and lists their denominators; next moves the level by the last mark, ranks the kinds
 * by distance from it, and loosens the rules pass by pass until a question fits. A question handed
 * out is erased from its kind. Kinds are known by index, in last_kind_ and again_ too, so kinds_
 * must keep its order after construction, and an emptied kind stays in place.
 */
#include "lesson/practice_order.h"

#include <algorithm>
#include <iterator>

#include "tutor/slip_rules.h"

namespace lesson {

namespace {

// How many questions after a slip its kind comes again.
constexpr int again_after = 3;

// Whether two sums give the same answer at a stage. The simplified answer's whole is the
// whole difference, so a last stage alike means the third alike too.
bool same_answer_at_a_stage(const MixedSubtraction& a, const MixedSubtraction& b) {
    // The regrouped numerators are compared without their denominators: 11/8 and 11/9 count as
    // alike here, while differences of 3/8 and 3/9 do not.
    return a.regrouped_numerator() == b.regrouped_numerator() ||
           (a.difference_numerator() == b.difference_numerator() && a.denominator == b.denominator) ||
           a.difference_whole() == b.difference_whole();
}

}  // namespace

PracticeOrder::PracticeOrder(std::uint32_t seed, DenominatorRange range, int wanted)
    : state_(seed) {
    for (const MixedSubtraction& sum : practice_questions(range)) {
        const bool simplified = has_simplified_answer(sum);
        auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& known) {
            return known.denominator == sum.denominator && known.simplified == simplified;
        });
        // Inserting may move the vector's storage, so kind takes the iterator that insert returns.
        if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), {sum.denominator, simplified, {}});
        kind->unused.push_back(sum);
    }
    // Easier first: a smaller denominator, and without simplifying before with it.
    std::sort(kinds_.begin(), kinds_.end(), [](const Kind& a, const Kind& b) {
        return a.denominator != b.denominator ? a.denominator < b.denominator
                                              : a.simplified < b.simplified;
    });
    int available = 0;
    for (const Kind& kind : kinds_) {
        available += static_cast<int>(kind.unused.size());
        // The sort has put kinds of one denominator side by side, so comparing with the last entry
        // lists each once: 4, 4, 8 gives 4, 8.
        if (denominators_.empty() || denominators_.back() != kind.denominator)
            denominators_.push_back(kind.denominator);
    }
    length_ = std::min(wanted, available);
}

// A small generator of its own (splitmix64), so that a seed gives the same set everywhere.
std::uint32_t PracticeOrder::draw() {
    // Unsigned arithmetic wraps by definition, which the mixing relies on. Each call advances
    // state_, so one extra draw would change the later picks of a seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

std::vector<std::size_t> PracticeOrder::kinds_by_nearness() const {
    const bool simplified_first = last_ && !has_simplified_answer(*last_);
    std::vector<std::size_t> order;
    const auto add_denominator = [&](std::size_t index) {
        for (const bool simplified : {simplified_first, !simplified_first})
            for (std::size_t kind = 0; kind < kinds_.size(); ++kind)
                if (kinds_[kind].denominator == denominators_[index] && kinds_[kind].simplified == simplified)
                    order.push_back(kind);
    };
    // With four denominators and level 1 the order is 1, 0, 2, 3. The comparisons come before the
    // subtraction because the indices are unsigned.
    for (std::size_t distance = 0; distance < denominators_.size(); ++distance) {
        if (level_ >= distance) add_denominator(level_ - distance);
        if (distance > 0 && level_ + distance < denominators_.size()) add_denominator(level_ + distance);
    }
    return order;
}

bool PracticeOrder::keeps_to(const MixedSubtraction& sum, Strictness strictness,
                             const std::vector<std::string>& watched) const {
    const auto shows = [&sum](const std::string& name) { return tutor::slip_shows_on(sum, name); };
    const bool new_answers = !last_ || !same_answer_at_a_stage(sum, *last_);
    const bool any_slip = watched.empty() || std::any_of(watched.begin(), watched.end(), shows);
    switch (strictness) {
    // With nothing watched all_of is true, so this rule and the next are then the same.
    case Strictness::every_rule: return new_answers && std::all_of(watched.begin(), watched.end(), shows);
    case Strictness::any_watched_slip: return new_answers && any_slip;
    case Strictness::repeated_answer_allowed: return any_slip;
    case Strictness::slips_ignored: return new_answers;
    case Strictness::none: break;
    }
    return true;
}

std::vector<std::size_t> PracticeOrder::candidates(std::size_t kind, Strictness strictness,
                                                   const std::vector<std::string>& watched) const {
    std::vector<std::size_t> fitting;
    const auto& unused = kinds_[kind].unused;
    for (std::size_t i = 0; i < unused.size(); ++i)
        if (keeps_to(unused[i], strictness, watched)) fitting.push_back(i);
    return fitting;
}

MixedSubtraction PracticeOrder::next(std::optional<bool> last_right,
                                     const std::vector<std::string>& watched) {
    if (last_right && *last_right) {
        // With four denominators, right answers lead through levels 0, 1, 2, 3 and then back to 2.
        level_ = level_ + 1 < denominators_.size() ? level_ + 1 : denominators_.size() / 2;
    } else if (last_right) {
        level_ = level_ > 0 ? level_ - 1 : 0;
        // asked_ already counts the slipped question, so its index is asked_ - 1: a slip on the
        // first question (index 0) is due from index 3, the fourth.
        again_.push_back({last_kind_, asked_ - 1 + again_after});
    }

    const std::vector<std::size_t> nearest = kinds_by_nearness();
    for (const Strictness strictness :
         {Strictness::every_rule, Strictness::any_watched_slip, Strictness::repeated_answer_allowed,
          Strictness::slips_ignored, Strictness::none}) {
        // A kind due again comes before the level's.
        std::optional<std::size_t> kind;
        std::vector<std::size_t> fitting;
        auto due = again_.begin();
        // A due kind with no fitting question at this strictness stays in again_, and a kind near
        // the level may be taken first. The assignment leaves the matching indices in fitting for
        // the draw below.
        for (; due != again_.end(); ++due)
            if (due->due <= asked_ && !(fitting = candidates(due->kind, strictness, watched)).empty()) break;
        if (due != again_.end()) {
            kind = due->kind;
            again_.erase(due);
        } else {
            for (const std::size_t near : nearest)
                if (!(fitting = candidates(near, strictness, watched)).empty()) {
                    kind = near;
                    break;
                }
        }
        if (!kind) continue;

        auto& unused = kinds_[*kind].unused;
        const auto chosen = unused.begin() + static_cast<std::ptrdiff_t>(fitting[draw() % fitting.size()]);
        // Copied before the erase, which ends the use of chosen.
        const MixedSubtraction sum = *chosen;
        unused.erase(chosen);
        last_kind_ = *kind;
        last_ = sum;
        ++asked_;
        return sum;
    }
    return {};  // only past the set's length, which the sequence never asks
}

}  // namespace lesson
