/*
 * Checks how ComputeConjunction counts the numbers drawn together with a tested one. The tests
 * take ready-made rows, put single draws in by index, and compare how often the tested number was
 * drawn, the count of each companion and the range of those counts. The second argument is the
 * first row counted and the third the tested number; rows run from 1 to 104, so 53 means the last
 * 52 and 99 the last six.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "analyses/ConjunctionAnalysis.h"
#include "support/DrawRows.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

using testing::FillerRows;
using testing::MakeDraw;
using testing::Rows;

constexpr int kNumbers = kLottoSuper7.numbers;

TEST(Conjunction, TestedNumberNeverDrawn) {
    const ConjunctionResult r = ComputeConjunction(FillerRows(), 1, 1, kLottoSuper7, BonusMode::Included);
    EXPECT_EQ(r.drawn, 0);
    for (int n = 1; n <= kNumbers; ++n) EXPECT_EQ(r.count[n], 0) << n;
    EXPECT_EQ(r.range.lowest, 0);
    // With all counts at 0 the highest still comes out as 1.
    EXPECT_EQ(r.range.highest, 1);
}

// Number 1 has six regular companions, 11..16, and the bonus 17 as a seventh, so the loop below
// ends at 17 or at 16.
TEST(Conjunction, TestedNumberDrawnOnce) {
    Rows rows = FillerRows();
    rows[50] = MakeDraw({1, 11, 12, 13, 14, 15, 16}, 17);
    const struct {
        BonusMode mode;
        int together;
    } cases[] = {{BonusMode::Included, 7}, {BonusMode::Excluded, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const ConjunctionResult r = ComputeConjunction(rows, 1, 1, kLottoSuper7, c.mode);
        EXPECT_EQ(r.drawn, 1);
        EXPECT_EQ(r.count[1], 0);
        EXPECT_EQ(std::accumulate(r.count.begin(), r.count.end(), 0), c.together);
        for (int n = 11; n < 11 + c.together; ++n) EXPECT_EQ(r.count[n], 1) << n;
        EXPECT_EQ(r.range.lowest, 0);
        EXPECT_EQ(r.range.highest, 1);
    }
    // Row 50 lies before the last 52 draws.
    EXPECT_EQ(ComputeConjunction(rows, 53, 1, kLottoSuper7, BonusMode::Included).drawn, 0);
}

// Number 1 is in the last row as the bonus alone. Leaving the bonus out means that the row does
// not count as a hit, so its regular numbers are not counted either.
TEST(Conjunction, BonusOnlyDrawCountsOnlyWithTheBonus) {
    Rows rows = FillerRows();
    rows[104] = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 1);
    const ConjunctionResult with = ComputeConjunction(rows, 99, 1, kLottoSuper7, BonusMode::Included);
    EXPECT_EQ(with.drawn, 1);
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(with.count[n], 1) << n;
    const ConjunctionResult without = ComputeConjunction(rows, 99, 1, kLottoSuper7, BonusMode::Excluded);
    EXPECT_EQ(without.drawn, 0);
    EXPECT_EQ(std::accumulate(without.count.begin(), without.count.end(), 0), 0);
}

TEST(Conjunction, EqualCountsLeaveNoSpread) {
    const ConjunctionResult r =
        ComputeConjunction(testing::EqualConjunctionCounts(), 1, 1, kLottoSuper7, BonusMode::Excluded);
    // 23 draws with six companions each give 138 counts, which is 3 for each of the other 46
    // numbers.
    EXPECT_EQ(r.drawn, 23);
    for (int n = 2; n <= kNumbers; ++n) ASSERT_EQ(r.count[n], 3) << n;
    // The tested number's own count of 0 is left out of the range.
    EXPECT_EQ(r.range.lowest, 3);
    EXPECT_EQ(r.range.highest, 3);
}

}  // namespace
}  // namespace morvane
