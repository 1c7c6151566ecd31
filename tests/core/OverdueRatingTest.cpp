/*
 * Checks how a number's appearances in rows 1 to 104 lower its score, and how scores become
 * ratings. An appearance in a newer window of rows costs more; the scores are shifted so that the
 * lowest is 0, which makes the highest the range. The steps per unit of score come from 331 over
 * that range, each number's steps are cut to a multiple of 4, and RatingOf turns them into a
 * rating. Several tests plant single numbers in empty rows, so the expected fractions can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "analyses/OverdueRating.h"
#include "support/DrawRows.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

using testing::EmptyRows;
using testing::Rows;

constexpr int kNumbers = kLottoSuper7.numbers;
constexpr BonusMode kIncluded = BonusMode::Included;
constexpr BonusMode kExcluded = BonusMode::Excluded;

TEST(Overdue, OneAppearanceLowersTheScoreByWeightOverDivisor) {
    // Each window of rows is tried at its first and its last row, where a boundary off by one
    // would show.
    const struct {
        int row;
        double drop;
    } cases[] = {{1, 1.0 / 52}, {52, 1.0 / 52}, {53, 2.0 / 26}, {78, 2.0 / 26}, {79, 3.0 / 13},
                 {91, 3.0 / 13}, {92, 4.0 / 6},  {98, 4.0 / 6},  {99, 5.0 / 3},  {104, 5.0 / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Rows rows = EmptyRows();
        rows[c.row][1] = 10;
        const OverdueResult r = ComputeOverdue(rows, kLottoSuper7, kIncluded);
        // The shift to 0 moves both scores alike, so the difference is the cost of the one
        // appearance.
        EXPECT_NEAR(r.score[11] - r.score[10], c.drop, 1e-12);
        EXPECT_DOUBLE_EQ(r.score[11], r.score[47]);
    }
}

TEST(Overdue, ShippedHistoryPutsTheHottestAtZero) {
    const DrawHistory h = InitialHistory();
    for (BonusMode mode : {kIncluded, kExcluded}) {
        SCOPED_TRACE(mode);
        const OverdueResult r = ComputeOverdue(h.RecentDraws, kLottoSuper7, mode);
        const auto first = r.score.begin() + 1, last = r.score.begin() + kNumbers + 1;
        EXPECT_EQ(*std::min_element(first, last), 0.0);
        EXPECT_DOUBLE_EQ(*std::max_element(first, last), r.range);
        int tallest = 0;
        for (int n = 1; n <= kNumbers; ++n) {
            EXPECT_EQ(r.steps[n] % 4, 0) << n;
            EXPECT_GE(r.steps[n], 0) << n;
            if (r.score[n] == 0.0) {
                EXPECT_EQ(r.steps[n], 0) << n;
            }
            tallest = std::max(tallest, r.steps[n]);
        }
        // 328 is the largest multiple of 4 within 331.
        EXPECT_LE(tallest, 328);
        EXPECT_GT(tallest, 300);  // the coldest number comes near 10
        EXPECT_GT(RatingOf(tallest), 9.0);
        EXPECT_LE(RatingOf(tallest), 10.0);
    }
}

TEST(Overdue, BonusPositionCountsOnlyWithTheBonus) {
    Rows rows = EmptyRows();
    // Position 8 is the bonus: when it is not counted, no number has appeared at all and the
    // scores are level.
    rows[104][8] = 10;
    const OverdueResult with = ComputeOverdue(rows, kLottoSuper7, kIncluded);
    const OverdueResult without = ComputeOverdue(rows, kLottoSuper7, kExcluded);
    EXPECT_LT(with.score[10], with.score[11]);
    EXPECT_DOUBLE_EQ(without.score[10], without.score[11]);
}

TEST(Overdue, EqualScoresRateEveryNumberZero) {
    const OverdueResult r = ComputeOverdue(testing::EqualOverdueScores(), kLottoSuper7, kIncluded);
    EXPECT_EQ(r.range, 0.0);
    // A range of 0 cannot divide 331, so the factor must still come out within its bounds.
    EXPECT_GE(r.stepsPerScore, 1);
    EXPECT_LE(r.stepsPerScore, 331);
    for (int n = 1; n <= kNumbers; ++n) {
        EXPECT_EQ(r.score[n], 0.0) << n;
        EXPECT_EQ(r.steps[n], 0) << n;
    }
}

TEST(Overdue, WholeScoreProductsAreNotTruncatedShort) {
    // 11 drawn once in rows 92..98 and twice in 99..104: every other number
    // scores 4/6 + 2 x 5/3 = 4 above it, the steps per unit of score are
    // trunc(331 / 4) = 82 and their ratings 4 x trunc(4 x 82 / 4) = 328 steps,
    // the most there are.
    Rows rows = EmptyRows();
    rows[92][1] = 11;
    rows[99][1] = 11;
    rows[104][1] = 11;
    const OverdueResult r = ComputeOverdue(rows, kLottoSuper7, kIncluded);
    // Sums of thirds may land just beside 4 in floating point, and a product a hair under 328
    // would be cut to 81 fours, 324 steps.
    EXPECT_EQ(r.stepsPerScore, 82);
    EXPECT_EQ(r.steps[11], 0);
    for (int n : {1, 10, 12, 47}) EXPECT_EQ(r.steps[n], 328) << n;
}

TEST(Overdue, ScoresEqualAsFractionsRateEveryNumberZero) {
    // Equal scores can come from different sums, as four times 1/52 and once 2/26. Rounding that
    // left them a last bit apart would make a tiny range and spread the ratings.
    const OverdueResult r =
        ComputeOverdue(testing::EqualOverdueScoresFromOtherCounts(), kLottoSuper7, kIncluded);
    EXPECT_EQ(r.range, 0.0);
    EXPECT_GE(r.stepsPerScore, 1);
    EXPECT_LE(r.stepsPerScore, 331);
    for (int n = 1; n <= kNumbers; ++n) EXPECT_EQ(r.steps[n], 0) << n;
}

}  // namespace
}  // namespace morvane
