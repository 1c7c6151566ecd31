#pragma once
// What a sequence of random sets looks like to a statistician: how often each
// number came, how many numbers each set shares with the one before, and the
// longest run of one number through consecutive sets.
#include <algorithm>
#include <array>
#include <cmath>

#include "analyses/RandomNumbers.h"

namespace morvane::testing {

// For a fair generator, the numbers two independent sets share follow the
// hypergeometric law: 7 of 47 marked, 7 drawn.
inline constexpr double kSharedMean = 7.0 * 7.0 / 47.0;
inline constexpr double kSharedVariance = kSharedMean * (40.0 / 47.0) * (40.0 / 46.0);

// Upper points of chi-square with 46 degrees of freedom, which a fair
// generator exceeds with probability 0.001 and 1e-6.
inline constexpr double kChiSquare46At1e3 = 81.4;
inline constexpr double kChiSquare46At1e6 = 107.0;
// Over up to 10,000 fair sets, some number runs through more consecutive
// sets than this with probability below 1e-6.
inline constexpr int kLongestFairRun = 13;

class RandomSetStatistics {
public:
    void Add(const NumberSet& set) {
        std::array<bool, 48> in{};
        for (int n : set) in[n] = true;
        for (int n = 1; n <= 47; ++n) {
            if (in[n]) {
                ++counts_[n];
                if (previous_[n]) ++shared_;
                run_[n] = previous_[n] ? run_[n] + 1 : 1;
                longestRun_ = std::max(longestRun_, run_[n]);
            }
        }
        previous_ = in;
        ++sets_;
    }

    // Pearson's statistic of the counts against 7 / 47 of the sets each.
    double ChiSquare() const {
        const double expected = sets_ * 7.0 / 47.0;
        double sum = 0;
        for (int n = 1; n <= 47; ++n) sum += (counts_[n] - expected) * (counts_[n] - expected) / expected;
        return sum;
    }
    // How far the numbers shared with the set before lie from their mean
    // for independent sets, in standard deviations.
    double SharedDeviation() const {
        const int pairs = sets_ - 1;
        return (shared_ - pairs * kSharedMean) / std::sqrt(pairs * kSharedVariance);
    }
    long Shared() const { return shared_; }
    int LongestRun() const { return longestRun_; }
    int Sets() const { return sets_; }

private:
    std::array<long, 48> counts_{};
    std::array<bool, 48> previous_{};
    std::array<int, 48> run_{};
    long shared_ = 0;
    int longestRun_ = 0;
    int sets_ = 0;
};

}  // namespace morvane::testing
