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
    const double share = static_cast<double>(flagged) / kHistories;
    EXPECT_GE(share, 0.03);
    EXPECT_LE(share, 0.07);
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
        for (const NumberChance& c : r.numbers)
            if (c.number != 28 && c.standsOut) ++others;
    }
    EXPECT_GE(found, kHistories * 9 / 10);
    EXPECT_LT(others, kHistories / 10);
}

}  // namespace
}  // namespace morvane
