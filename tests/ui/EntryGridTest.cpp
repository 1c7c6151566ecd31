/*
 * Checks the number grid of the entry screen in both directions: from a point to the number under
 * it, and from a number to its box, selection frame and text position. The first tests use the
 * fixed kEntryGrid with hand-picked points; the last one builds a grid with EntryGridFor for
 * ranges of 47, 49 and 50 numbers and walks through every box. Numbers run down the columns, seven
 * to a column, and 0 stands for no number. The grid is not tied to one range, so NumberAt and
 * Columns are told how many numbers the game has.
 */
#include <gtest/gtest.h>

#include <vector>

#include "history/GameShape.h"
#include "screens/entry/EntryGrid.h"
#include "support/SuperSevenLayouts.h"

namespace morvane {
namespace {

constexpr int kNumbers = kLottoSuper7.numbers;

TEST(EntryGrid, GridPointsAndMisses) {
    struct Case {
        int x, y, number;
    };
    // With column and row counted from 0, the number is column * 7 + row + 1: column 6, row 4
    // gives 42 + 4 + 1 = 47. One row lower gives 48, which is past the range and so must return 0.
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

// The same points answer differently as the range grows. Column 7, row 0 is 7 * 7 + 0 + 1 = 50, a
// miss for 49 numbers and a hit for 50; the row below would be 51. Columns rounds up: 47 / 7 and
// 49 / 7 both need 7, 50 / 7 needs 8.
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

// The left, right and top limits lie outside the area themselves: x = 42 misses and 43 hits. At
// the bottom, 410 is the last row inside.
TEST(EntryGrid, BoundsAreExclusive) {
    EXPECT_FALSE(kEntryGrid.Inside(42, 200));
    EXPECT_TRUE(kEntryGrid.Inside(43, 200));
    EXPECT_FALSE(kEntryGrid.Inside(324, 200));
    EXPECT_FALSE(kEntryGrid.Inside(100, 142));
    EXPECT_TRUE(kEntryGrid.Inside(100, 410));
    EXPECT_FALSE(kEntryGrid.Inside(100, 411));
}


// Every game's grid: each number hit at its box's centre and nowhere in
// another box, no box over another, all left of the buttons and the
// instruction boxes (x = 353) and above the screen's frame (y = 438).
TEST(EntryGrid, EachRangeFitsBesideTheButtons) {
    struct Case {
        int numbers, columns, pitch;
    };
    // At a pitch of 41 an eighth column would start 7 * 41 = 287 pixels right of the first; at 38
    // it starts at 266, which leaves room before the buttons.
    for (const Case& c : {Case{47, 7, 41}, Case{49, 7, 41}, Case{50, 8, 38}}) {
        SCOPED_TRACE(c.numbers);
        const EntryGrid g = EntryGridFor(c.numbers);
        EXPECT_EQ(g.Columns(c.numbers), c.columns);
        EXPECT_EQ(g.columnPitch, c.pitch);
        for (int n = 1; n <= c.numbers; ++n) {
            const Box b = g.NumberBox(n);
            EXPECT_LT(b.right, 353) << n;
            EXPECT_LT(b.bottom, 438) << n;
            const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
            EXPECT_TRUE(g.Inside(x, y)) << n;
            EXPECT_EQ(g.NumberAt(x, y, c.numbers), n);
            // The corner pixels belong to the box too, so a click on its very edge must still give
            // n.
            for (int corner : {0, 1}) {
                const int cx = corner ? b.right : b.left, cy = corner ? b.bottom : b.top;
                EXPECT_EQ(g.NumberAt(cx, cy, c.numbers), n) << n << " corner " << corner;
            }
            const Box f = g.SelectionFrame(n);
            EXPECT_TRUE(f.left > b.left && f.right < b.right && f.top > b.top && f.bottom < b.bottom) << n;
            EXPECT_GE(g.TextX(n), f.left + 3) << n;
            // n + rows is the neighbour to the right and n + 1 the one below. The conditions skip
            // boxes without one: of 47 numbers, 41 has no right neighbour (48), and 7 ends its
            // column, with 8 at the top of the next.
            if (n + g.rows <= c.numbers) EXPECT_GT(g.NumberBox(n + g.rows).left, b.right + 2) << n;
            if (n % g.rows != 0 && n < c.numbers) EXPECT_GT(g.NumberBox(n + 1).top, b.bottom + 2) << n;
        }
        EXPECT_EQ(g.NumberAt(g.area.right + 1, g.area.top + 10, c.numbers), 0);
    }
    EXPECT_EQ(EntryGridFor(49).area.right, kEntryGrid.area.right);
}

}  // namespace
}  // namespace morvane
