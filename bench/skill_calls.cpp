// How often the check-up calls each skill right: pupils simulated from the fitted model (a
// profile drawn from the fitted shares, each mark from the item's slip or guess) are classified
// from their marks as a real pupil is. A figure for bench/run, not a pass mark: the items
// themselves cannot tell some skills apart (see tools/fit_skill_model/skill_model_fit.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>

#include "checkup/skill_model.h"

namespace {

constexpr int simulated_pupils = 100'000;
constexpr std::uint64_t seed = 1;

// A number in [0, 1) from the generator's top 53 bits, the same on every system (the
// standard's distributions are not).
double uniform(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

}  // namespace

int main() {
    using namespace checkup;
    const SkillModel& model = fitted_skill_model();
    std::array<double, skill_profile_count> cumulative{};
    std::partial_sum(model.shares.begin(), model.shares.end(), cumulative.begin());

    std::mt19937_64 random(seed);
    struct Tally {
        int right = 0, unclear = 0, wrong = 0;
    };
    std::array<Tally, check_up_skill_count> tallies{};
    for (int pupil = 0; pupil < simulated_pupils; ++pupil) {
        const double drawn = uniform(random) * cumulative.back();
        const int profile = static_cast<int>(
            std::upper_bound(cumulative.begin(), cumulative.end() - 1, drawn) - cumulative.begin());
        std::array<bool, check_up_item_count> marks{};
        for (std::size_t item = 0; item < check_up_item_count; ++item) {
            const double p_right = profile_masters_item(profile, check_up_items()[item])
                                       ? 1 - model.slip[item]
                                       : model.guess[item];
            marks[item] = uniform(random) < p_right;
        }
        const auto probabilities = skill_probabilities(marks);
        for (int skill = 0; skill < check_up_skill_count; ++skill) {
            const SkillCall call = call_skill(probabilities[static_cast<std::size_t>(skill)]);
            Tally& tally = tallies[static_cast<std::size_t>(skill)];
            if (call == SkillCall::unclear)
                ++tally.unclear;
            else if ((call == SkillCall::has_it) == profile_has_skill(profile, skill))
                ++tally.right;
            else
                ++tally.wrong;
        }
    }

    std::printf("check-up skill calls, %d pupils simulated from the fitted model (seed %llu):\n",
                simulated_pupils, static_cast<unsigned long long>(seed));
    const auto percent = [](int count) { return 100.0 * count / simulated_pupils; };
    for (int skill = 0; skill < check_up_skill_count; ++skill) {
        const Tally& tally = tallies[static_cast<std::size_t>(skill)];
        std::printf("  %-29s called right %5.1f %%, unclear %5.1f %%, called wrong %5.1f %%\n",
                    (std::string(skill_name(skill)) + ":").c_str(), percent(tally.right),
                    percent(tally.unclear), percent(tally.wrong));
    }
    return 0;
}
