#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "analyses/RandomNumbers.h"
#include "support/RandomSetStatistics.h"

namespace morvane {
namespace {

using testing::RandomSetStatistics;

void ExpectValidSet(const NumberSet& set) {
    const std::set<int> distinct(set.begin(), set.end());
    ASSERT_EQ(distinct.size(), 7u);
    ASSERT_GE(*distinct.begin(), 1);
    ASSERT_LE(*distinct.rbegin(), 47);
}

// A fair generator passes each bound with probability 0.999 or better; the
// seeds are fixed, so the outcome is too.
void ExpectFair(const RandomSetStatistics& stats) {
    EXPECT_LT(stats.ChiSquare(), testing::kChiSquare46At1e3);
    EXPECT_LT(std::abs(stats.SharedDeviation()), 3.3) << stats.Shared() << " shared";
    EXPECT_LE(stats.LongestRun(), testing::kLongestFairRun);
}

// 7,000 sets, 49,000 numbers, from one generator.
TEST(RandomSet, SuccessiveSetsAreFairAndIndependent) {
    for (std::uint64_t seed : {0ull, 1ull, 20261222ull}) {
        SCOPED_TRACE(seed);
        RandomSetGenerator generator(seed);
        RandomSetStatistics stats;
        for (int i = 0; i < 7000; ++i) {
            const NumberSet set = generator.GenerateRandomSet(kLottoSuper7);
            ExpectValidSet(set);
            stats.Add(set);
        }
        ExpectFair(stats);
    }
}

// Neighbouring seeds, as a seed taken from a clock would be, give
// unrelated first sets.
TEST(RandomSet, NeighbouringSeedsGiveUnrelatedSets) {
    RandomSetStatistics stats;
    for (std::uint64_t seed = 4523199; seed < 4523199 + 7000; ++seed) {
        stats.Add(RandomSetGenerator(seed).GenerateRandomSet(kLottoSuper7));
    }
    ExpectFair(stats);
}

TEST(RandomSet, TheSameSeedGivesTheSameSets) {
    RandomSetGenerator a(4523199), b(4523199), c(4523200);
    for (int i = 0; i < 3; ++i) {
        const NumberSet set = a.GenerateRandomSet(kLottoSuper7);
        EXPECT_EQ(set, b.GenerateRandomSet(kLottoSuper7));
        EXPECT_NE(set, c.GenerateRandomSet(kLottoSuper7));
    }
}

// Two copies of the program started in the same instant draw different sets.
TEST(RandomSet, UnseededGeneratorsDiffer) {
    RandomSetGenerator a, b;
    EXPECT_NE(a.GenerateRandomSet(kLottoSuper7), b.GenerateRandomSet(kLottoSuper7));
}

TEST(RandomSet, SortIsAscending) {
    NumberSet set{47, 3, 19, 1, 46, 20, 2};
    SortRandomSet(set);
    EXPECT_EQ(set, (NumberSet{1, 2, 3, 19, 20, 46, 47}));
}

}  // namespace
}  // namespace morvane
