#include <gtest/gtest.h>

#include <vector>

#include "analyses/FrequencyChart.h"
#include "history/DrawHistory.h"
#include "screens/analyses/FrequencyChartPlot.h"
#include "support/DrawFixtures.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

constexpr int kNumbers = kLottoSuper7.numbers;

FrequencyChartPlot Plot(const std::vector<Draw>& archive, int lastDraw, BonusMode mode) {
    return PlotFrequencyChart(ComputeFrequencyChart(archive, lastDraw, kLottoSuper7, mode), kNumbers);
}

TEST(FrequencyChartPlot, OnlyTheFirstDraw) {
    const DrawHistory h = InitialHistory();
    struct Case { BonusMode mode; int positions; };
    for (const auto [mode, positions] : {Case{BonusMode::Excluded, 7}, Case{BonusMode::Included, 8}}) {
        SCOPED_TRACE(mode);
        const FrequencyChartPlot r = Plot(h.DrawArchive, 0, mode);
        EXPECT_DOUBLE_EQ(r.scale, 331.0);
        EXPECT_EQ(r.labelStep, 1);
        ASSERT_EQ(r.ticks.size(), 1u);
        EXPECT_EQ(r.ticks[0].level, 331);
        EXPECT_EQ(r.ticks[0].value, 1);
        EXPECT_TRUE(r.ticks[0].labelled);
        int tall = 0;
        for (int n = 1; n <= kNumbers; ++n) {
            bool drawn = false;
            for (int p = 1; p <= positions; ++p) drawn |= h.DrawArchive[0][p] == n;
            EXPECT_EQ(r.bars[n].x, 12 * n + 49);
            EXPECT_EQ(r.bars[n].top, drawn ? 24 : 356) << n;
            EXPECT_EQ(r.bars[n].guide, drawn) << n;
            tall += drawn;
        }
        EXPECT_EQ(tall, positions);
    }
}

TEST(FrequencyChartPlot, TheWholeShippedHistory) {
    struct Case { BonusMode mode; int lowest, highest, labelStep; std::vector<int> levels; };
    // Bonus included: 22 counts over 331 rows, 15 1/22 rows each; the sum of
    // the steps comes out a hair under 331 at the top, so the last tick is
    // at 330. Bonus excluded: 20 counts of 16.55 rows.
    const Case cases[] = {
        {BonusMode::Included, 13, 35, 2, {15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165, 180, 195, 210, 225,
                                          240, 255, 270, 285, 300, 315, 330}},
        {BonusMode::Excluded, 11, 31, 1, {16, 33, 49, 66, 82, 99, 115, 132, 148, 165, 182, 198, 215, 231, 248,
                                          264, 281, 297, 314, 331}},
    };
    const DrawHistory h = InitialHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const FrequencyChartResult counts =
            ComputeFrequencyChart(h.DrawArchive, 142, kLottoSuper7, c.mode);
        ASSERT_EQ(counts.range.lowest, c.lowest);
        ASSERT_EQ(counts.range.highest, c.highest);
        const FrequencyChartPlot r = PlotFrequencyChart(counts, kNumbers);
        EXPECT_DOUBLE_EQ(r.scale, 331.0 / (c.highest - c.lowest));
        EXPECT_EQ(r.labelStep, c.labelStep);

        // One tick per unit above the lowest count, the last one at the top.
        ASSERT_EQ(r.ticks.size(), c.levels.size());
        for (std::size_t k = 0; k < r.ticks.size(); ++k) {
            EXPECT_EQ(r.ticks[k].value, c.lowest + 1 + static_cast<int>(k));
            EXPECT_EQ(r.ticks[k].level, c.levels[k]) << k;
            EXPECT_EQ(r.ticks[k].labelled, r.ticks[k].value % c.labelStep == 0);
        }

        int top = 0, stubs = 0;
        for (int n = 1; n <= kNumbers; ++n) {
            top += r.bars[n].top == 24;
            if (counts.count[n] == c.lowest) {
                ++stubs;
                EXPECT_EQ(r.bars[n].top, 356);
                EXPECT_FALSE(r.bars[n].guide);
            }
        }
        EXPECT_GE(top, 1);
        EXPECT_GE(stubs, 1);
    }
}

TEST(FrequencyChartPlot, TheMostDrawnNumberReachesTheTopForEverySpread) {
    // Numbers 1..8 in every draw, the rest never: the spread is the number of
    // draws. For spreads such as 41 and 71, 331 / spread * spread is just
    // under 331 in floating point.
    for (int spread : {20, 22, 41, 71, 82, 149, 1136, 3310}) {
        SCOPED_TRACE("spread " + std::to_string(spread));
        const std::vector<Draw> archive(spread, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
        const FrequencyChartResult counts =
            ComputeFrequencyChart(archive, spread - 1, kLottoSuper7, BonusMode::Included);
        ASSERT_EQ(counts.range.highest - counts.range.lowest, spread);
        const FrequencyChartPlot r = PlotFrequencyChart(counts, kNumbers);
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(r.bars[n].top, 24) << n;
        EXPECT_EQ(r.bars[9].top, 356);
    }
}

TEST(FrequencyChartPlot, EveryCountEqualGivesStubsAndNoTicks) {
    const std::vector<Draw> archive = testing::CyclicArchive(141);  // three full rounds
    for (BonusMode mode : {BonusMode::Excluded, BonusMode::Included}) {
        SCOPED_TRACE(mode);
        const FrequencyChartPlot r = Plot(archive, 140, mode);
        EXPECT_TRUE(r.ticks.empty());
        for (int n = 1; n <= kNumbers; ++n) {
            EXPECT_EQ(r.bars[n].top, 356);
            EXPECT_FALSE(r.bars[n].guide);
        }
    }
}

TEST(FrequencyChartPlot, AWideSpreadKeepsTheSmallestScale) {
    // Number 1 in every draw, others rarely: a spread of over 3310.
    std::vector<Draw> archive;
    for (int i = 0; i < 4000; ++i) {
        auto n = [i](int k) { return (i * 6 + k) % 46 + 2; };
        archive.push_back(testing::MakeDraw({1, n(0), n(1), n(2), n(3), n(4), n(5)}, 47));
    }
    const FrequencyChartResult counts =
        ComputeFrequencyChart(archive, 3999, kLottoSuper7, BonusMode::Included);
    const FrequencyChartPlot r = PlotFrequencyChart(counts, kNumbers);
    EXPECT_DOUBLE_EQ(r.scale, 0.1);
    EXPECT_EQ(r.labelStep, 161);
    ASSERT_FALSE(r.ticks.empty());
    EXPECT_LT(r.ticks.back().level, 335);
    for (const ChartTick& t : r.ticks) EXPECT_EQ(t.labelled, t.value % 161 == 0);
    // At the floor each pixel stands for ten counts above the lowest: the
    // most drawn number's bar rises a tenth of the spread.
    const int spread = counts.range.highest - counts.range.lowest;
    ASSERT_GT(spread, 3310);
    for (int n = 1; n <= kNumbers; ++n) {
        if (counts.count[n] == counts.range.highest) {
            EXPECT_EQ(r.bars[n].top, 355 - spread / 10) << n;
        }
    }
}

}  // namespace
}  // namespace morvane
