#include <gtest/gtest.h>

#include <numeric>

#include "analyses/ConjunctionAnalysis.h"
#include "support/DrawRows.h"

namespace morvane {
namespace {

using testing::FillerRows;
using testing::MakeDraw;
using testing::Rows;

TEST(ConjunctionClick, BandsAndBounds) {
    const struct {
        int x, y;
        bool accepted;
        int number;  // picked when accepted
    } cases[] = {
        {55, 200, true, 1},   {66, 200, true, 1},   {67, 200, true, 2},
        {606, 200, true, 46}, {607, 200, true, 47}, {618, 200, true, 47},
        {300, 31, true, 21},  {300, 392, true, 21},
        {54, 200, false, 0},  {619, 200, false, 0}, {300, 30, false, 0}, {300, 393, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(ConjunctionClickAccepted(c.x, c.y), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(NumberAtPickX(c.x), c.number);
        }
    }
}

TEST(Conjunction, TestedNumberNeverDrawn) {
    const ConjunctionResult r = ComputeConjunction(FillerRows(), 1, 1, 8);
    EXPECT_EQ(r.drawn, 0);
    for (int n = 1; n <= kNumbers; ++n) EXPECT_EQ(r.count[n], 0) << n;
    EXPECT_EQ(r.scale.lowest, 0);
    EXPECT_EQ(r.scale.highest, 1);
    EXPECT_EQ(r.scale.scale, 317);
    const auto marks = ScaleMarks(r.scale, 360, 340);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].y, 317);
    EXPECT_EQ(marks[0].value, 1);
    EXPECT_TRUE(marks[0].labelled);
}

TEST(Conjunction, TestedNumberDrawnOnce) {
    Rows rows = FillerRows();
    rows[50] = MakeDraw({1, 11, 12, 13, 14, 15, 16}, 17);
    const struct {
        int mode, together;
    } cases[] = {{8, 7}, {7, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const ConjunctionResult r = ComputeConjunction(rows, 1, 1, c.mode);
        EXPECT_EQ(r.drawn, 1);
        EXPECT_EQ(r.count[1], 0);
        EXPECT_EQ(std::accumulate(r.count.begin(), r.count.end(), 0), c.together);
        for (int n = 11; n < 11 + c.together; ++n) EXPECT_EQ(r.count[n], 1) << n;
        EXPECT_EQ(r.scale.lowest, 0);
        EXPECT_EQ(r.scale.scale, 317);
    }
    // Row 50 lies before the last 52 draws.
    EXPECT_EQ(ComputeConjunction(rows, 53, 1, 8).drawn, 0);
}

TEST(Conjunction, BonusOnlyDrawCountsOnlyWithTheBonus) {
    Rows rows = FillerRows();
    rows[104] = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 1);
    const ConjunctionResult with = ComputeConjunction(rows, 99, 1, 8);
    EXPECT_EQ(with.drawn, 1);
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(with.count[n], 1) << n;
    const ConjunctionResult without = ComputeConjunction(rows, 99, 1, 7);
    EXPECT_EQ(without.drawn, 0);
    EXPECT_EQ(std::accumulate(without.count.begin(), without.count.end(), 0), 0);
}

TEST(Conjunction, EqualCountsScaleWithoutDividingByZero) {
    const ConjunctionResult r = ComputeConjunction(testing::EqualConjunctionCounts(), 1, 1, 7);
    EXPECT_EQ(r.drawn, 23);
    for (int n = 2; n <= kNumbers; ++n) ASSERT_EQ(r.count[n], 3) << n;
    EXPECT_EQ(r.scale.lowest, 3);
    EXPECT_EQ(r.scale.highest, 3);
    EXPECT_EQ(r.scale.scale, 317);
    EXPECT_EQ(r.scale.labelStep, 1);
}

}  // namespace
}  // namespace morvane
