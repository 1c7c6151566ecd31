/*
 * Checks the counts behind the frequency chart, taken from the start of the archive up to a chosen
 * draw. The shipped history gives known ranges, while built archives force the extremes: numbers
 * that come in every draw, and counts that are all equal. Sums of the counts show that no drawn
 * position is lost or counted twice.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "analyses/FrequencyChart.h"
#include "history/DrawHistory.h"
#include "support/DrawFixtures.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

constexpr int kNumbers = kLottoSuper7.numbers;

TEST(FrequencyChart, OnlyTheFirstDraw) {
    const DrawHistory h = InitialHistory();
    struct Case { BonusMode mode; int positions; };
    for (const auto [mode, positions] : {Case{BonusMode::Excluded, 7}, Case{BonusMode::Included, 8}}) {
        SCOPED_TRACE(mode);
        const FrequencyChartResult r = ComputeFrequencyChart(h.DrawArchive, 0, kLottoSuper7, mode);
        EXPECT_EQ(r.range.highest, 1);
        EXPECT_EQ(r.range.lowest, 0);
        int drawnNumbers = 0;
        for (int n = 1; n <= kNumbers; ++n) {
            bool drawn = false;
            // Positions 1 to 7 hold the regular numbers and 8 the bonus, so the number of
            // positions read follows the mode.
            for (int p = 1; p <= positions; ++p) drawn |= h.DrawArchive[0][p] == n;
            EXPECT_EQ(r.count[n], drawn ? 1 : 0) << n;
            drawnNumbers += drawn;
        }
        // This holds only if the draw repeats no number, since each number adds at most one here.
        EXPECT_EQ(drawnNumbers, positions);
        EXPECT_EQ(std::accumulate(r.count.begin(), r.count.end(), 0), positions);
    }
}

TEST(FrequencyChart, TheWholeShippedHistory) {
    struct Case { BonusMode mode; int positions, lowest, highest; };
    const Case cases[] = {{BonusMode::Included, 8, 13, 35}, {BonusMode::Excluded, 7, 11, 31}};
    const DrawHistory h = InitialHistory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The second argument is the index of the last draw counted and is itself included: 142
        // means 143 draws, hence sums of 143 * 8 = 1144 and 143 * 7 = 1001.
        const FrequencyChartResult r = ComputeFrequencyChart(h.DrawArchive, 142, kLottoSuper7, c.mode);
        EXPECT_EQ(r.range.lowest, c.lowest);
        EXPECT_EQ(r.range.highest, c.highest);
        EXPECT_EQ(std::accumulate(r.count.begin(), r.count.end(), 0), 143 * c.positions);
    }
}

TEST(FrequencyChart, TheSpreadIsTheDrawsOfNumbersInEveryDraw) {
    // Numbers 1..8 in every draw, the rest never.
    for (int spread : {20, 41, 3310}) {
        SCOPED_TRACE("spread " + std::to_string(spread));
        // The numbers 1 to 8 gain one count per draw, so the highest count equals the length of
        // the archive, and 9 stays at 0.
        const std::vector<Draw> archive(spread, testing::MakeDraw({1, 2, 3, 4, 5, 6, 7}, 8));
        const FrequencyChartResult r =
            ComputeFrequencyChart(archive, spread - 1, kLottoSuper7, BonusMode::Included);
        EXPECT_EQ(r.range.lowest, 0);
        EXPECT_EQ(r.range.highest, spread);
        EXPECT_EQ(r.count[8], spread);
        EXPECT_EQ(r.count[9], 0);
    }
}

TEST(FrequencyChart, EveryCountEqual) {
    // One round is 47 draws. With the bonus, 141 * 8 = 1128 counts spread over 47 numbers give 24
    // for each, which is 3 * 8; without it they give 21.
    const std::vector<Draw> archive = testing::CyclicArchive(141);  // three full rounds
    struct Case { BonusMode mode; int positions; };
    for (const auto [mode, positions] : {Case{BonusMode::Excluded, 7}, Case{BonusMode::Included, 8}}) {
        SCOPED_TRACE(mode);
        const FrequencyChartResult r = ComputeFrequencyChart(archive, 140, kLottoSuper7, mode);
        EXPECT_EQ(r.range.lowest, 3 * positions);
        EXPECT_EQ(r.range.highest, r.range.lowest);
    }
}

}  // namespace
}  // namespace morvane
