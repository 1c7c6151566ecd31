/*
 * Checks how often numbers were drawn over a period, and the lowest and highest of these counts.
 * ComputeFrequency counts from a first row of the recent draws to the last one, with or without
 * the bonus, and gives the range along with the counts. RangeOfCounts is also tested alone on
 * made-up counts, where entries outside the game or a skipped number would distort the range if
 * they were read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "analyses/FrequencyAnalysis.h"
#include "analyses/Periods.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

// Every number counted `lowest` times but 20, counted `highest` times.
NumberCounts CountsOf(int lowest, int highest) {
    NumberCounts count{};
    // The end of a fill is exclusive, so the + 1 takes in the game's highest number. Entries
    // beyond it keep their 0.
    std::fill(count.begin(), count.begin() + kLottoSuper7.numbers + 1, lowest);
    count[0] = 999;  // index 0 never counts
    count[20] = highest;
    return count;
}

TEST(RangeOfCounts, TheFewestAndMostCountsOfTheGamesNumbers) {
    struct Case { int lowest, highest; };
    const Case cases[] = {{10, 25}, {0, 3}, {8, 30}, {0, 1}, {0, 40}, {0, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
        const CountRange r = RangeOfCounts(CountsOf(c.lowest, c.highest), kLottoSuper7.numbers);
        EXPECT_EQ(r.lowest, c.lowest);
        EXPECT_EQ(r.highest, c.highest);
    }
    // Highest never falls below 1, even when nothing was counted.
    EXPECT_EQ(RangeOfCounts(CountsOf(0, 0), kLottoSuper7.numbers).highest, 1);
}

TEST(RangeOfCounts, LeavesOutTheSkippedNumberAndNumbersBeyondTheGame) {
    // Number 20 alone holds the 9, so skipping it brings the highest down to 5.
    NumberCounts count = CountsOf(5, 9);
    count[kLottoSuper7.numbers + 1] = 1000;  // no number of this game
    count[kMostNumbers] = 0;
    const CountRange all = RangeOfCounts(count, kLottoSuper7.numbers);
    EXPECT_EQ(all.lowest, 5);
    EXPECT_EQ(all.highest, 9);
    const CountRange without20 = RangeOfCounts(count, kLottoSuper7.numbers, 20);
    EXPECT_EQ(without20.lowest, 5);
    EXPECT_EQ(without20.highest, 5);
    // A game of more numbers reaches them.
    const CountRange wider = RangeOfCounts(count, kMostNumbers);
    EXPECT_EQ(wider.lowest, 0);
    EXPECT_EQ(wider.highest, 1000);
}

int Sum(const FrequencyResult& r) { return std::accumulate(r.count.begin() + 1, r.count.end(), 0); }

TEST(FrequencyCounts, CountThePeriodsRowsWithOrWithoutTheBonus) {
    const DrawHistory h = InitialHistory();
    struct Case { int period; BonusMode mode; int total; };
    // The totals are rows times positions: period 1 has 104 rows, so 104 * 8 = 832 with the bonus
    // and 104 * 7 = 728 without. Period 5 has 6 rows, giving 48 and 42.
    const Case cases[] = {{1, BonusMode::Included, 832}, {1, BonusMode::Excluded, 728},
                          {2, BonusMode::Included, 416}, {5, BonusMode::Included, 48},
                          {5, BonusMode::Excluded, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.period << "/" << c.mode);
        const auto r = ComputeFrequency(h.RecentDraws, PeriodFirstRow[c.period], kLottoSuper7, c.mode);
        EXPECT_EQ(Sum(r), c.total);
        EXPECT_EQ(r.count[0], 0);
    }
    const auto six = ComputeFrequency(h.RecentDraws, PeriodFirstRow[5], kLottoSuper7, BonusMode::Excluded);
    EXPECT_EQ(six.range.lowest, 0);
    // Six draws of seven numbers reach at most 42 of the 47, so at least five must have a count of
    // 0.
    EXPECT_GE(std::count(six.count.begin() + 1, six.count.begin() + kLottoSuper7.numbers + 1, 0), 5);
}

TEST(FrequencyCounts, BonusNumberCountsOnlyWithTheBonusIncluded) {
    DrawHistory h = InitialHistory();
    // Row 104 (archive 142): 8 9 16 20 30 39 43, bonus 42.
    const auto with = ComputeFrequency(h.RecentDraws, 104, kLottoSuper7, BonusMode::Included);
    const auto without = ComputeFrequency(h.RecentDraws, 104, kLottoSuper7, BonusMode::Excluded);
    EXPECT_EQ(with.count[42], 1);
    EXPECT_EQ(without.count[42], 0);
    EXPECT_EQ(with.count[8], 1);
    EXPECT_EQ(without.count[8], 1);
    EXPECT_EQ(with.range.highest, 1);
    EXPECT_EQ(with.range.lowest, 0);
}

}  // namespace
}  // namespace morvane
