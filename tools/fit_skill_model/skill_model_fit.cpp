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

namespace tools {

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
    const auto& items = checkup::check_up_items();
    for (int profile = 0; profile < checkup::skill_profile_count; ++profile) {
        ItemSet mastered = 0;
        for (std::size_t item = 0; item < items.size(); ++item)
            if (checkup::profile_masters_item(profile, items[item])) mastered |= ItemSet{1} << item;
        by_mastered[mastered].push_back(profile);
    }
    std::vector<ProfileGroup> groups;
    for (auto& [mastered, profiles] : by_mastered) groups.push_back({mastered, std::move(profiles)});
    return groups;
}

// The twenty items in five fours. The marks of four items, and which of them a profile
// masters, are one of 16 × 16 cases: per step, each case's likelihood is worked out once, so
// that a pupil's likelihood in a group is a product of five numbers looked up, not of twenty;
// and the pupils expected in each case are summed, so that the per-item sums of the step are
// read off five small tables once, not added up item by item for every pupil and group.
constexpr int items_in_a_four = 4;
constexpr int fours = checkup::check_up_item_count / items_in_a_four;
constexpr int cases_of_a_four = 1 << items_in_a_four;
static_assert(fours * items_in_a_four == checkup::check_up_item_count);

using FourTable = std::array<std::array<std::array<double, cases_of_a_four>, cases_of_a_four>, fours>;

std::size_t four_of(ItemSet set, int four) {
    return (set >> (four * items_in_a_four)) & (cases_of_a_four - 1);
}

// [four][mastered][right]: P(those marks | those mastered) for the four's items.
FourTable four_likelihoods(const checkup::SkillModel& model) {
    FourTable table{};
    for (int four = 0; four < fours; ++four)
        for (std::size_t mastered = 0; mastered < cases_of_a_four; ++mastered)
            for (std::size_t right = 0; right < cases_of_a_four; ++right) {
                double likelihood = 1;
                for (int bit = 0; bit < items_in_a_four; ++bit) {
                    const std::size_t item = static_cast<std::size_t>(four * items_in_a_four + bit);
                    const double p_right =
                        (mastered >> bit) & 1 ? 1 - model.slip[item] : model.guess[item];
                    likelihood *= (right >> bit) & 1 ? p_right : 1 - p_right;
                }
                table[static_cast<std::size_t>(four)][mastered][right] = likelihood;
            }
    return table;
}

// Pupils expected to master each item or not, and of them those who answered it right.
struct ItemCounts {
    std::array<double, checkup::check_up_item_count> masters{}, masters_right{}, lacks{}, lacks_right{};
};

// The per-item sums from [four][mastered][right] sums of expected pupils.
ItemCounts item_counts(const FourTable& expected) {
    ItemCounts counts;
    for (int four = 0; four < fours; ++four)
        for (std::size_t mastered = 0; mastered < cases_of_a_four; ++mastered)
            for (std::size_t right = 0; right < cases_of_a_four; ++right) {
                const double pupils = expected[static_cast<std::size_t>(four)][mastered][right];
                for (int bit = 0; bit < items_in_a_four; ++bit) {
                    const std::size_t item = static_cast<std::size_t>(four * items_in_a_four + bit);
                    const bool answered_right = (right >> bit) & 1;
                    if ((mastered >> bit) & 1) {
                        counts.masters[item] += pupils;
                        if (answered_right) counts.masters_right[item] += pupils;
                    } else {
                        counts.lacks[item] += pupils;
                        if (answered_right) counts.lacks_right[item] += pupils;
                    }
                }
            }
    return counts;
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
    if (pupils.empty()) throw std::runtime_error("no pupils' marks");
    return pupils;
}

SkillModelFit fit_skill_model(const std::vector<CheckUpMarks>& pupils) {
    const std::vector<MarksGroup> marks_groups = group_marks(pupils);
    const std::vector<ProfileGroup> profile_groups = group_profiles();
    const double pupil_count = static_cast<double>(pupils.size());

    SkillModelFit fit{};
    checkup::SkillModel& model = fit.model;
    model.slip.fill(start_slip_and_guess);
    model.guess.fill(start_slip_and_guess);
    model.shares.fill(1.0 / checkup::skill_profile_count);

    std::vector<double> weights(profile_groups.size());
    std::vector<double> group_shares(profile_groups.size());
    for (;;) {
        for (std::size_t g = 0; g < profile_groups.size(); ++g) {
            group_shares[g] = 0;
            for (const int profile : profile_groups[g].profiles)
                group_shares[g] += model.shares[static_cast<std::size_t>(profile)];
        }
        // Expectation: each pupil's chance of being in each group, summed into the pupils
        // expected in each case of each four, and into the growth of each group's share. That
        // growth is summed per unit of share, as the chance over the group's share, so that a
        // share that has shrunk to nothing stays nothing instead of dividing by it.
        const FourTable likelihoods = four_likelihoods(model);
        FourTable expected_in_case{};
        double log_likelihood = 0;
        std::vector<double> growth(profile_groups.size(), 0.0);
        for (const MarksGroup& marks : marks_groups) {
            double total = 0;
            for (std::size_t g = 0; g < profile_groups.size(); ++g) {
                double likelihood = 1;
                for (int four = 0; four < fours; ++four)
                    likelihood *= likelihoods[static_cast<std::size_t>(four)]
                                             [four_of(profile_groups[g].mastered, four)]
                                             [four_of(marks.right, four)];
                weights[g] = likelihood;
                total += group_shares[g] * likelihood;
            }
            log_likelihood += marks.pupils * std::log(total);
            for (std::size_t g = 0; g < profile_groups.size(); ++g) {
                growth[g] += marks.pupils * weights[g] / total / pupil_count;
                const double expected = marks.pupils * group_shares[g] * weights[g] / total;
                for (int four = 0; four < fours; ++four)
                    expected_in_case[static_cast<std::size_t>(four)]
                                    [four_of(profile_groups[g].mastered, four)]
                                    [four_of(marks.right, four)] += expected;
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
        const ItemCounts counts = item_counts(expected_in_case);
        for (std::size_t item = 0; item < checkup::check_up_item_count; ++item) {
            model.slip[item] = std::clamp(1 - counts.masters_right[item] / counts.masters[item],
                                          lowest_rate, highest_rate);
            model.guess[item] =
                std::clamp(counts.lacks_right[item] / counts.lacks[item], lowest_rate, highest_rate);
        }
        ++fit.iterations;
    }
}

}  // namespace tools
