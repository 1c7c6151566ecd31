/*
 * Checks the vertical axis of the count charts, apart from any window. AxisOver turns a range of
 * counts and a height in pixels into a scale and a label step, and AxisMarks then lays out the
 * marks from that axis. The frequency half feeds in ranges by hand, while the conjunction half
 * takes them from ComputeConjunction on made-up rows. Both halves cover equal counts, where there
 * is no spread to divide the height by.
 */
#include <gtest/gtest.h>

#include "analyses/ConjunctionAnalysis.h"
#include "screens/analyses/CountAxis.h"
#include "support/DrawRows.h"
#include "support/NamedModes.h"

namespace morvane {
namespace {

// The frequency analyzer's axis: 331 pixels, marks stopping below 350 and drawn below 335.
constexpr double kFrequencyHeight = 331.0;
std::vector<AxisMark> FrequencyMarks(const CountAxis& axis) { return AxisMarks(axis, 350, 335); }

CountAxis AxisOf(int lowest, int highest) {
    return AxisOver(CountRange{.lowest = lowest, .highest = highest}, kFrequencyHeight);
}

TEST(CountAxis, StretchesLowestToHighestOverTheChart) {
    struct Case { int lowest, highest, scale, step; };
    // The scale is the height over the spread, cut down to whole pixels but never below 1: 331 /
    // 15 gives 22, 331 / 200 gives 1, and 331 / 400 is held at 1. The step is the smallest that
    // keeps labels at least 17 pixels apart, so a scale of 8 needs 3 (24 pixels), as 2 would give
    // 16.
    const Case cases[] = {
        {10, 25, 22, 1}, {0, 3, 110, 1}, {8, 30, 15, 2}, {0, 1, 331, 1},
        {0, 40, 8, 3}, {0, 82, 4, 5}, {0, 200, 1, 17}, {0, 400, 1, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
        const CountAxis a = AxisOf(c.lowest, c.highest);
        EXPECT_EQ(a.lowest, c.lowest);
        EXPECT_EQ(a.scale, c.scale);
        EXPECT_EQ(a.labelStep, c.step);
    }
    // Equal counts leave no spread to divide by: the whole height is one unit.
    EXPECT_EQ(AxisOf(7, 7).scale, 331);
}

TEST(CountAxis, MarksOnePerUnitLabelledByStep) {
    // The lowest count has no mark of its own, so 10..25 gives 15 marks from 11 to 25, the last at
    // 22 * 15 = 330.
    const auto marks10 = FrequencyMarks(AxisOf(10, 25));
    ASSERT_EQ(marks10.size(), 15u);
    for (std::size_t i = 0; i < marks10.size(); ++i) {
        EXPECT_EQ(marks10[i].y, 22 * static_cast<int>(i + 1));
        EXPECT_EQ(marks10[i].value, 11 + static_cast<int>(i));
        EXPECT_TRUE(marks10[i].labelled);
    }
    const auto marks0 = FrequencyMarks(AxisOf(0, 3));
    ASSERT_EQ(marks0.size(), 3u);
    EXPECT_EQ(marks0[2].y, 330);
    EXPECT_EQ(marks0[2].value, 3);

    const auto marks8 = FrequencyMarks(AxisOf(8, 30));
    for (const AxisMark& m : marks8) EXPECT_EQ(m.labelled, m.value % 2 == 0) << m.value;
    EXPECT_EQ(marks8.back().value, 30);  // y = 330, the last under 335

    // One unit is the whole height: the first mark at 331 is still below 335, and a second would
    // lie at 662.
    const auto single = FrequencyMarks(AxisOf(4, 5));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].y, 331);
    EXPECT_EQ(single[0].value, 5);
}

// The conjunction analyzer's axis: 317 pixels, marks stopping below 360 and drawn below 340.
constexpr double kConjunctionHeight = 317.0;

CountAxis ConjunctionAxis(const testing::Rows& rows, BonusMode mode) {
    return AxisOver(ComputeConjunction(rows, 1, 1, kLottoSuper7, mode).range, kConjunctionHeight);
}

TEST(CountAxis, ConjunctionOfANumberNeverDrawnHasOneMark) {
    // The counts are all 0, so the range is 0..0 and the whole 317 pixels become one unit. Its
    // mark stands for 1, a count that no number has.
    const CountAxis axis = ConjunctionAxis(testing::FillerRows(), BonusMode::Included);
    EXPECT_EQ(axis.lowest, 0);
    EXPECT_EQ(axis.scale, 317);
    const auto marks = AxisMarks(axis, 360, 340);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].y, 317);
    EXPECT_EQ(marks[0].value, 1);
    EXPECT_TRUE(marks[0].labelled);
}

TEST(CountAxis, ConjunctionOfANumberDrawnOnceSpansTheChart) {
    testing::Rows rows = testing::FillerRows();
    rows[50] = testing::MakeDraw({1, 11, 12, 13, 14, 15, 16}, 17);
    // Numbers that never came with 1 keep the lowest count at 0 in both modes. Counting the bonus
    // 17 adds another 1 and leaves the spread as it is.
    for (BonusMode mode : {BonusMode::Included, BonusMode::Excluded}) {
        SCOPED_TRACE(mode);
        const CountAxis axis = ConjunctionAxis(rows, mode);
        EXPECT_EQ(axis.lowest, 0);
        EXPECT_EQ(axis.scale, 317);
    }
}

TEST(CountAxis, ConjunctionOfEqualCountsScalesWithoutDividingByZero) {
    const CountAxis axis = ConjunctionAxis(testing::EqualConjunctionCounts(), BonusMode::Excluded);
    EXPECT_EQ(axis.lowest, 3);
    EXPECT_EQ(axis.scale, 317);
    EXPECT_EQ(axis.labelStep, 1);
}

}  // namespace
}  // namespace morvane
