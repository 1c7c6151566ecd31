#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "analyses/RandomNumbers.h"

namespace morvane {
namespace {

TEST(RandomSet, SevenDistinctNumbersInRangeOverManySeeds) {
    std::array<int, 48> seen{};
    for (std::uint32_t seed = 0; seed < 20000; ++seed) {
        const NumberSet set = GenerateRandomSet(seed * 7919u);
        const std::set<int> distinct(set.begin(), set.end());
        ASSERT_EQ(distinct.size(), 7u) << seed;
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), 47);
        for (int n : set) ++seen[n];
    }
    // Every number turns up, none far from its share of 20000 * 7 / 47.
    for (int n = 1; n <= 47; ++n) {
        EXPECT_GT(seen[n], 2600) << n;
        EXPECT_LT(seen[n], 3350) << n;
    }
}

TEST(RandomSet, TheSameTimeOfDayGivesTheSameSet) {
    EXPECT_EQ(GenerateRandomSet(4523199), GenerateRandomSet(4523199));
    EXPECT_NE(GenerateRandomSet(4523199), GenerateRandomSet(4523200));
}

TEST(RandomSet, SeedIsHundredthsSinceMidnight) {
    EXPECT_LT(TimeOfDaySeed(), 24u * 3600u * 100u);
}

TEST(RandomSet, SortIsAscending) {
    NumberSet set{47, 3, 19, 1, 46, 20, 2};
    SortRandomSet(set);
    EXPECT_EQ(set, (NumberSet{1, 2, 3, 19, 20, 46, 47}));
}

}  // namespace
}  // namespace morvane
