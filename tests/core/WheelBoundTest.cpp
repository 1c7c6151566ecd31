/*
 * Checks the least number of lines a wheel can need, and the ranking of number sets.
 * SchonheimBound is held against tables and small cases worked by hand, and LowerBound must choose
 * between that bound and a counting one. SubsetRanker is tried on every set of each size it ranks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "wheels/LowerBound.h"
#include "wheels/Subsets.h"

namespace morvane {
namespace {

TEST(SchonheimBound, SevenNumberLinesOnTenToTwentyNumbers) {
    // One row for each t from 3 to 5, one column for each v from 10 to 20. The first entry is
    // built from the inside out: ceil(8/5) = 2, ceil(9/6 * 2) = 3, ceil(10/7 * 3) = 5.
    const std::vector<std::vector<std::uint64_t>> byMatches{
        {5, 7, 7, 12, 14, 15, 19, 20, 31, 33, 38},
        {9, 11, 19, 26, 36, 41, 69, 78, 96, 114, 163},
        {16, 30, 45, 67, 118, 161, 213, 350, 445, 554, 852},
    };
    for (int t = 3; t <= 5; ++t)
        for (int v = 10; v <= 20; ++v)
            EXPECT_EQ(SchonheimBound(v, 7, t), byMatches[t - 3][v - 10]) << "L(" << v << ",7," << t << ")";
}

TEST(SchonheimBound, OtherShapesWorkedByHand) {
    struct Case {
        int v, k, t;
        std::uint64_t bound;
    } cases[] = {
        {10, 7, 0, 1},    // nothing to cover still takes a line
        {20, 7, 1, 3},    // ceil(20/7)
        {7, 3, 2, 7},     // the Fano plane
        {9, 3, 2, 12},    // ceil(9/3 * ceil(8/2))
        {10, 4, 3, 30},   // ceil(10/4 * 12)
        {12, 6, 5, 132},  // ceil(12/6 * ceil(11/5 * 30))
        {30, 7, 7, 2035800},
    };
    for (const Case& c : cases) EXPECT_EQ(SchonheimBound(c.v, c.k, c.t), c.bound) << c.v << ' ' << c.k << ' ' << c.t;
}

TEST(LowerBound, SchonheimWhenMatchesEqualDrawnElseCounting) {
    const WheelBound covering = LowerBound({15, 7, 3, 3});
    EXPECT_EQ(covering.lines, 15u);
    EXPECT_EQ(covering.kind, BoundKind::Schonheim);
    // 3 if 6 on 15: a line meets 35*56 + 35*28 + 21*8 + 7 = 3115 of the 5005 sixes.
    EXPECT_EQ(SetsOneLineMeets({15, 7, 3, 6}), 3115u);
    // One line meets 3115 of 5005 sets, so ceil(5005/3115) = 2 lines are the least.
    const WheelBound counting = LowerBound({15, 7, 3, 6});
    EXPECT_EQ(counting.lines, 2u);
    EXPECT_EQ(counting.kind, BoundKind::Counting);
}

TEST(SubsetRanker, NumbersTheSetsOfEachSizeOneToOne) {
    const SubsetRanker& ranker = SubsetRanker::Shared();
    for (int size = 1; size <= kMostRanked; ++size) {
        std::vector<bool> seen(Binomial(kMostWheelNumbers, size));
        std::uint64_t sets = 0;
        // Walks the sets of this size as bit patterns in rising order, until one needs a bit past
        // the last number.
        for (Line set = AllPlaces(size); set < Bit(kMostWheelNumbers); set = NextSubset(set), ++sets) {
            const std::uint32_t rank = ranker.Rank(set);
            ASSERT_LT(rank, seen.size()) << "size " << size;
            ASSERT_FALSE(seen[rank]) << "size " << size << " rank " << rank;
            seen[rank] = true;
        }
        // No rank repeated and none out of range, so equal counts mean that every rank is used
        // exactly once.
        EXPECT_EQ(sets, seen.size());
    }
}

}  // namespace
}  // namespace morvane
