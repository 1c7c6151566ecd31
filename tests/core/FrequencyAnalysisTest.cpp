#include <gtest/gtest.h>

#include <numeric>

#include "analyses/FrequencyAnalysis.h"
#include "analyses/Periods.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

TEST(FormatNumber, RightAlignsWithoutCutting) {
    struct Case { int n, width; const char* text; };
    const Case cases[] = {{7, 2, " 7"}, {47, 2, "47"}, {123, 2, "123"}, {5, 0, "5"},
                          {-3, 3, " -3"}, {0, 3, "  0"}};
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.n, c.width), c.text) << c.n << "," << c.width;
}

CountScale ScaleOf(int lowest, int highest) {
    std::array<int, 48> count{};
    count.fill(lowest);
    count[0] = 999;  // index 0 never counts
    count[20] = highest;
    return ScaleForCounts(count, 331.0);
}

TEST(CountScale, StretchesLowestToHighestOverTheChart) {
    struct Case { int lowest, highest, scale, step; };
    const Case cases[] = {
        {10, 25, 22, 1}, {0, 3, 110, 1}, {8, 30, 15, 2}, {0, 1, 331, 1},
        {0, 40, 8, 3}, {0, 82, 4, 5}, {0, 200, 1, 17}, {0, 400, 1, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
        const CountScale s = ScaleOf(c.lowest, c.highest);
        EXPECT_EQ(s.lowest, c.lowest);
        EXPECT_EQ(s.highest, c.highest);
        EXPECT_EQ(s.scale, c.scale);
        EXPECT_EQ(s.labelStep, c.step);
    }
    // Highest never falls below 1, even when nothing was counted.
    EXPECT_EQ(ScaleOf(0, 0).highest, 1);
}

TEST(CountScale, MarksOnePerUnitLabelledByStep) {
    const auto marks10 = ScaleMarks(ScaleOf(10, 25));
    ASSERT_EQ(marks10.size(), 15u);
    for (std::size_t i = 0; i < marks10.size(); ++i) {
        EXPECT_EQ(marks10[i].y, 22 * static_cast<int>(i + 1));
        EXPECT_EQ(marks10[i].value, 11 + static_cast<int>(i));
        EXPECT_TRUE(marks10[i].labelled);
    }
    const auto marks0 = ScaleMarks(ScaleOf(0, 3));
    ASSERT_EQ(marks0.size(), 3u);
    EXPECT_EQ(marks0[2].y, 330);
    EXPECT_EQ(marks0[2].value, 3);

    const auto marks8 = ScaleMarks(ScaleOf(8, 30));
    for (const ScaleMark& m : marks8) EXPECT_EQ(m.labelled, m.value % 2 == 0) << m.value;
    EXPECT_EQ(marks8.back().value, 30);  // y = 330, the last under 335

    const auto single = ScaleMarks(ScaleOf(4, 5));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].y, 331);
    EXPECT_EQ(single[0].value, 5);
}

int Sum(const FrequencyResult& r) { return std::accumulate(r.count.begin() + 1, r.count.end(), 0); }

TEST(FrequencyCounts, CountThePeriodsRowsWithOrWithoutTheBonus) {
    const DrawHistory h = InitialHistory();
    struct Case { int period, bonusMode, total; };
    const Case cases[] = {{1, 8, 832}, {1, 7, 728}, {2, 8, 416}, {5, 8, 48}, {5, 7, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.period) + "/" + std::to_string(c.bonusMode));
        const auto r = ComputeFrequency(h.RecentDraws, PeriodFirstRow[c.period], c.bonusMode);
        EXPECT_EQ(Sum(r), c.total);
        EXPECT_EQ(r.count[0], 0);
    }
    const auto six = ComputeFrequency(h.RecentDraws, PeriodFirstRow[5], 7);
    EXPECT_EQ(six.scale.lowest, 0);
    EXPECT_GE(std::count(six.count.begin() + 1, six.count.end(), 0), 5);
}

TEST(FrequencyCounts, BonusNumberCountsOnlyInBonusMode8) {
    DrawHistory h = InitialHistory();
    // Row 104 (archive 142): 8 9 16 20 30 39 43, bonus 42.
    const auto with = ComputeFrequency(h.RecentDraws, 104, 8);
    const auto without = ComputeFrequency(h.RecentDraws, 104, 7);
    EXPECT_EQ(with.count[42], 1);
    EXPECT_EQ(without.count[42], 0);
    EXPECT_EQ(with.count[8], 1);
    EXPECT_EQ(without.count[8], 1);
}

}  // namespace
}  // namespace morvane
