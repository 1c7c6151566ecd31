// The chance test on seeded simulations of fair and unfair histories: what
// it finds in fair draws must be chance's share, and a loaded number found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "chance/IsItChance.h"

namespace morvane {
namespace {

constexpr DrawRule kSeven{47, 7, true};
constexpr int kDraws = 798;
constexpr int kHistories = 1000;

// Seven numbers of 1..47, each picked from those left with a chance
// proportional to its weight.
ChanceDraw WeightedDraw(const std::vector<double>& weights, std::mt19937_64& rng) {
    std::vector<double> left = weights;
    double total = std::accumulate(left.begin(), left.end(), 0.0);
    ChanceDraw d;
    for (std::size_t i = 0; i < 7; ++i) {
        double at = std::uniform_real_distribution<double>(0, total)(rng);
        std::size_t n = 0;
        while (n + 1 < left.size() && (at >= left[n] || left[n] == 0)) at -= left[n++];
        d.regular[i] = static_cast<std::uint8_t>(n + 1);
        total -= left[n];
        left[n] = 0;
    }
    return d;
}

ChanceDraw FairDraw(std::mt19937_64& rng) {
    std::array<std::uint8_t, 47> numbers;
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{1});
    ChanceDraw d;
    for (std::size_t i = 0; i < 7; ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, numbers.size() - 1);
        std::swap(numbers[i], numbers[pick(rng)]);
        d.regular[i] = numbers[i];
    }
    d.bonus = numbers[7];
    return d;
}

// The chance that the Kolmogorov-Smirnov distance of n uniform values is at
// least d: the limiting law with Stephens' correction for n.
double KolmogorovAbove(double d, int n) {
    const double root = std::sqrt(static_cast<double>(n));
    const double lambda = (root + 0.12 + 0.11 / root) * d;
    double sum = 0;
    for (int j = 1; j <= 100; ++j)
        sum += (j % 2 ? 2 : -2) * std::exp(-2.0 * j * j * lambda * lambda);
    return std::clamp(sum, 0.0, 1.0);
}

double UniformDistance(std::vector<double> p) {
    std::sort(p.begin(), p.end());
    const double n = static_cast<double>(p.size());
    double d = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        d = std::max(
            {d, (static_cast<double>(i) + 1) / n - p[i], p[i] - static_cast<double>(i) / n});
    return d;
}

TEST(KolmogorovAbove, KnownCriticalValues) {
    // The 1% and 5% points of the limiting law: 1.6276 and 1.3581 over root n.
    const int n = 1000;
    const double root = std::sqrt(1000.0) + 0.12 + 0.11 / std::sqrt(1000.0);
    EXPECT_NEAR(KolmogorovAbove(1.6276 / root, n), 0.01, 1e-4);
    EXPECT_NEAR(KolmogorovAbove(1.3581 / root, n), 0.05, 1e-4);
    // Values bunched at one end are far from uniform.
    EXPECT_LT(KolmogorovAbove(UniformDistance(std::vector<double>(n, 0.2)), n), 1e-9);
}

TEST(IsItChanceSimulation, FairHistoriesGiveUniformPValuesAndFewFlags) {
    std::mt19937_64 rng(19);
    std::vector<double> p;
    int flagged = 0;
    for (int h = 0; h < kHistories; ++h) {
        ChanceInput in{{kSeven}, {}, false};
        for (int d = 0; d < kDraws; ++d) in.draws.push_back(FairDraw(rng));
        const ChanceResult r = IsItChance(in);
        p.push_back(r.whole.p);
        if (std::any_of(r.numbers.begin(), r.numbers.end(),
                        [](const NumberChance& c) { return c.standsOut; }))
            ++flagged;
    }
    const double distance = UniformDistance(p);
    EXPECT_GT(KolmogorovAbove(distance, kHistories), 0.01) << "distance " << distance;
    // Holm holds the counts' share of false flags to their test's level.
    const double share = static_cast<double>(flagged) / kHistories;
    EXPECT_GE(share, kStandOutLevel / 3);
    EXPECT_LE(share, kStandOutLevel + 3 * std::sqrt(kStandOutLevel / kHistories));
}

// The verdict's alarm on a fair history: any of its three tests below its
// level. The old rule, two tests each at 5%, is worked out on the same
// histories: it cries wolf far more often than 5%.
TEST(IsItChanceSimulation, TheVerdictsFalseAlarmsAreFivePercentInAll) {
    constexpr int histories = 4000;
    std::mt19937_64 rng(2602);
    int alarms = 0, oldAlarms = 0, counts = 0, spread = 0, gaps = 0;
    for (int h = 0; h < histories; ++h) {
        ChanceInput in{{kSeven}, {}, false};
        for (int d = 0; d < kDraws; ++d) in.draws.push_back(FairDraw(rng));
        const ChanceResult r = IsItChance(in);
        const bool count = std::any_of(r.numbers.begin(), r.numbers.end(),
                                       [](const NumberChance& c) { return c.standsOut; });
        const bool gap = std::any_of(r.numbers.begin(), r.numbers.end(),
                                     [](const NumberChance& c) { return c.gapStandsOut; });
        EXPECT_EQ(r.looksFair, !count && !gap && r.whole.p >= kStandOutLevel);
        alarms += !r.looksFair;
        oldAlarms += r.smallestAdjusted < 0.05 || r.whole.p < 0.05;
        counts += count;
        spread += r.whole.p < kStandOutLevel;
        gaps += gap;
    }
    const double rate = static_cast<double>(alarms) / histories;
    const double oldRate = static_cast<double>(oldAlarms) / histories;
    const double error = std::sqrt(kFalseAlarmLevel * (1 - kFalseAlarmLevel) / histories);
    RecordProperty("rates", std::to_string(rate) + " old " + std::to_string(oldRate));
    EXPECT_NEAR(rate, kFalseAlarmLevel, 3 * error)
        << "counts " << counts << ", spread " << spread << ", gaps " << gaps;
    EXPECT_GT(oldRate, kFalseAlarmLevel + 4 * error) << "the old rule's rate";
    EXPECT_GT(oldRate - rate, 0.02);
    // Each test raises its share of the alarms, none of them more than its level allows.
    for (const int tested : {counts, spread, gaps}) {
        EXPECT_GT(tested, 0);
        EXPECT_LE(static_cast<double>(tested) / histories, kStandOutLevel + 3 * error);
    }
}

TEST(IsItChanceSimulation, ANumberWeightedOneAndAHalfIsFlagged) {
    std::mt19937_64 rng(1915);
    std::vector<double> weights(47, 1.0);
    weights[27] = 1.5;  // number 28
    int found = 0, others = 0;
    for (int h = 0; h < kHistories; ++h) {
        ChanceInput in{{kSeven}, {}, false};
        for (int d = 0; d < kDraws; ++d) in.draws.push_back(WeightedDraw(weights, rng));
        const ChanceResult r = IsItChance(in);
        if (r.numbers[27].standsOut && r.numbers[27].count > r.numbers[27].expected) ++found;
        if (r.numbers[27].standsOut) EXPECT_FALSE(r.looksFair);
        for (const NumberChance& c : r.numbers)
            if (c.number != 28 && c.standsOut) ++others;
    }
    // Each test at a third of 5% finds it a little less often than one at 5%.
    EXPECT_GE(found, kHistories * 85 / 100);
    EXPECT_LT(others, kHistories / 10);
}

}  // namespace
}  // namespace morvane
