// EM over the profiles, with pupils of the same marks and profiles of the same mastered items
// each counted once: the likelihood depends on nothing else, so the steps are those of the
// plain computation over 536 pupils and 256 profiles, only quicker.
#include "tools/fit_skill_model/skill_model_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lesson {

namespace {

constexpr double start_slip_and_guess = 0.2;
constexpr double lowest_rate = 0.0001;
constexpr double highest_rate = 0.9999;
constexpr double least_gain = 1e-7;

using ItemSet = std::uint32_t;  // bit j: item j + 1

ItemSet as_item_set(const CheckUpMarks& marks) {
    ItemSet set = 0;
    for (std::size_t item = 0; item < marks.size(); ++item)
        if (marks[item]) set |= ItemSet{1} << item;
    return set;
}

// Marks that some pupils share, and how many.
struct MarksGroup {
    ItemSet right;
    double pupils;
};

// Profiles that master the same items, which no marks tell apart.
struct ProfileGroup {
    ItemSet mastered;
    std::vector<int> profiles;
};

std::vector<MarksGroup> group_marks(const std::vector<CheckUpMarks>& pupils) {
    std::map<ItemSet, double> counts;
    for (const CheckUpMarks& marks : pupils) ++counts[as_item_set(marks)];
    std::vector<MarksGroup> groups;
    for (const auto& [right, count] : counts) groups.push_back({right, count});
    return groups;
}

std::vector<ProfileGroup> group_profiles() {
    std::map<ItemSet, std::vector<int>> by_mastered;
    const auto& items = check_up_items();
    for (int profile = 0; profile < skill_profile_count; ++profile) {
        ItemSet mastered = 0;
        for (std::size_t item = 0; item < items.size(); ++item)
            if (profile_masters_item(profile, items[item])) mastered |= ItemSet{1} << item;
        by_mastered[mastered].push_back(profile);
    }
    std::vector<ProfileGroup> groups;
    for (auto& [mastered, profiles] : by_mastered) groups.push_back({mastered, std::move(profiles)});
    return groups;
}

// P(these marks | a pupil who masters `mastered`).
double marks_likelihood(const SkillModel& model, ItemSet right, ItemSet mastered) {
    double likelihood = 1;
    for (std::size_t item = 0; item < check_up_item_count; ++item) {
        const ItemSet bit = ItemSet{1} << item;
        const double p_right = (mastered & bit) ? 1 - model.slip[item] : model.guess[item];
        likelihood *= (right & bit) ? p_right : 1 - p_right;
    }
    return likelihood;
}

}  // namespace

std::vector<CheckUpMarks> read_responses(std::istream& in) {
    std::vector<CheckUpMarks> pupils;
    std::string line;
    while (std::getline(in, line)) {
        const std::string where = "line " + std::to_string(pupils.size() + 1);
        std::istringstream fields(line);
        CheckUpMarks marks{};
        for (bool& mark : marks) {
            int value = -1;
            if (!(fields >> value) || (value != 0 && value != 1))
                throw std::runtime_error(where + ": not twenty marks 0 or 1");
            mark = value == 1;
        }
        if (fields >> std::ws; !fields.eof())
            throw std::runtime_error(where + ": more than twenty marks");
        pupils.push_back(marks);
    }
    return pupils;
}

SkillModelFit fit_skill_model(const std::vector<CheckUpMarks>& pupils) {
    const std::vector<MarksGroup> marks_groups = group_marks(pupils);
    const std::vector<ProfileGroup> profile_groups = group_profiles();
    const double pupil_count = static_cast<double>(pupils.size());

    SkillModelFit fit{};
    SkillModel& model = fit.model;
    model.slip.fill(start_slip_and_guess);
    model.guess.fill(start_slip_and_guess);
    model.shares.fill(1.0 / skill_profile_count);

    std::vector<double> weights(profile_groups.size());
    std::vector<double> group_shares(profile_groups.size());
    for (;;) {
        for (std::size_t g = 0; g < profile_groups.size(); ++g) {
            group_shares[g] = 0;
            for (const int profile : profile_groups[g].profiles)
                group_shares[g] += model.shares[static_cast<std::size_t>(profile)];
        }
        // Expectation: each pupil's chance of being in each group, summed per item into the
        // pupils expected to master it or not, and of them those who answered it right; and
        // into the growth of each group's share. That growth is summed per unit of share, as
        // the chance over the group's share, so that a share that has shrunk to nothing stays
        // nothing instead of dividing by it.
        double log_likelihood = 0;
        std::vector<double> growth(profile_groups.size(), 0.0);
        std::array<double, check_up_item_count> masters{}, masters_right{}, lacks{}, lacks_right{};
        for (const MarksGroup& marks : marks_groups) {
            double total = 0;
            for (std::size_t g = 0; g < profile_groups.size(); ++g) {
                weights[g] = marks_likelihood(model, marks.right, profile_groups[g].mastered);
                total += group_shares[g] * weights[g];
            }
            log_likelihood += marks.pupils * std::log(total);
            for (std::size_t g = 0; g < profile_groups.size(); ++g) {
                growth[g] += marks.pupils * weights[g] / total / pupil_count;
                const double expected = marks.pupils * group_shares[g] * weights[g] / total;
                for (std::size_t item = 0; item < check_up_item_count; ++item) {
                    const ItemSet bit = ItemSet{1} << item;
                    const bool right = marks.right & bit;
                    if (profile_groups[g].mastered & bit) {
                        masters[item] += expected;
                        if (right) masters_right[item] += expected;
                    } else {
                        lacks[item] += expected;
                        if (right) lacks_right[item] += expected;
                    }
                }
            }
        }
        // The model as it stands is the fit once the last step gained too little.
        if (fit.iterations > 0 && log_likelihood - model.log_likelihood < least_gain) {
            model.log_likelihood = log_likelihood;
            return fit;
        }
        model.log_likelihood = log_likelihood;

        // Maximisation. A group's share grows by the same factor for each of its profiles,
        // which is why their shares within the group stay as the start left them.
        for (std::size_t g = 0; g < profile_groups.size(); ++g)
            for (const int profile : profile_groups[g].profiles)
                model.shares[static_cast<std::size_t>(profile)] *= growth[g];
        for (std::size_t item = 0; item < check_up_item_count; ++item) {
            model.slip[item] =
                std::clamp(1 - masters_right[item] / masters[item], lowest_rate, highest_rate);
            model.guess[item] = std::clamp(lacks_right[item] / lacks[item], lowest_rate, highest_rate);
        }
        ++fit.iterations;
    }
}

}  // namespace lesson
