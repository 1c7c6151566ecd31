#include <gtest/gtest.h>

#include <vector>

#include "entry/screens/EntryGrid.h"
#include "history/GameShape.h"

namespace morvane {
namespace {

constexpr int kNumbers = kLottoSuper7.numbers;

TEST(EntryGrid, GridPointsAndMisses) {
    struct Case {
        int x, y, number;
    };
    const std::vector<Case> cases{
        {60, 160, 1},    // column 0, row 0
        {60, 400, 7},    // column 0, row 6
        {101, 160, 8},   // column 1, row 0
        {290, 310, 47},  // column 6, row 4
        {290, 360, 0},   // column 6, row 5: would be 48
        {310, 400, 0},   // column 6, row 6: would be 49
        {-1, -1, 0},
        {1000, 300, 0},
        {330, 160, 0},   // column 7
        {60, 100, 0},    // above the grid
    };
    for (const Case& c : cases)
        EXPECT_EQ(kEntryGrid.NumberAt(c.x, c.y, kNumbers), c.number) << c.x << "," << c.y;
}

TEST(EntryGrid, AGameOfMoreNumbersFillsTheLastColumnAndOpensAnother) {
    EXPECT_EQ(kEntryGrid.NumberAt(290, 360, 49), 48);
    EXPECT_EQ(kEntryGrid.NumberAt(310, 400, 49), 49);
    EXPECT_EQ(kEntryGrid.NumberAt(330, 160, 49), 0);  // no eighth column for 49
    EXPECT_EQ(kEntryGrid.NumberAt(330, 160, 50), 50);
    EXPECT_EQ(kEntryGrid.NumberAt(330, 200, 50), 0);
    EXPECT_EQ(kEntryGrid.Columns(kNumbers), 7);
    EXPECT_EQ(kEntryGrid.Columns(49), 7);
    EXPECT_EQ(kEntryGrid.Columns(50), 8);
}

TEST(EntryGrid, EveryNumberIsHitAtTheCentreOfItsBox) {
    for (int n = 1; n <= kNumbers; ++n) {
        const Box b = kEntryGrid.NumberBox(n);
        const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        EXPECT_TRUE(kEntryGrid.Inside(x, y)) << n;
        EXPECT_EQ(kEntryGrid.NumberAt(x, y, kNumbers), n);
        const Box f = kEntryGrid.SelectionFrame(n);
        EXPECT_TRUE(f.left > b.left && f.right < b.right && f.top > b.top && f.bottom < b.bottom) << n;
    }
}

TEST(EntryGrid, BoundsAreExclusive) {
    EXPECT_FALSE(kEntryGrid.Inside(42, 200));
    EXPECT_TRUE(kEntryGrid.Inside(43, 200));
    EXPECT_FALSE(kEntryGrid.Inside(324, 200));
    EXPECT_FALSE(kEntryGrid.Inside(100, 142));
    EXPECT_TRUE(kEntryGrid.Inside(100, 410));
    EXPECT_FALSE(kEntryGrid.Inside(100, 411));
}

}  // namespace
}  // namespace morvane
