#include <gtest/gtest.h>

#include <vector>

#include "entry/EntryRules.h"

namespace morvane {
namespace {

TEST(EntryHitTest, GridPointsAndMisses) {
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
    for (const Case& c : cases) EXPECT_EQ(HitNumber(c.x, c.y), c.number) << c.x << "," << c.y;
}

TEST(EntryHitTest, EveryNumberIsHitAtTheCentreOfItsBox) {
    for (int n = 1; n <= kNumbers; ++n) {
        const Box b = GridBox(n);
        const int x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
        EXPECT_TRUE(InsideEntryGrid(x, y)) << n;
        EXPECT_EQ(HitNumber(x, y), n);
    }
}

// Clicks given as numbers: positive a left click on n, negative a right click on -n.
EntryState ClickThrough(Draw start, const std::vector<int>& clicks, std::vector<int>* erased = nullptr) {
    EntryState e;
    e.EntryDraw = start;
    for (int click : clicks) {
        const int n = click > 0 ? click : -click;
        const Box b = GridBox(n);
        e.ClickX = (b.left + b.right) / 2;
        e.ClickY = (b.top + b.bottom) / 2;
        e.BonusClick = click < 0 ? 1 : 0;
        const int gone = ApplyEntryClick(e);
        if (erased) erased->push_back(gone);
    }
    return e;
}

Draw D(std::array<std::uint8_t, 8> v) { return Draw{v}; }

TEST(EntryClick, SequencesOfClicks) {
    const Draw empty{};
    const Draw old = D({2, 7, 10, 16, 18, 19, 20, 35});
    struct Case {
        const char* what;
        Draw start;
        std::vector<int> clicks;
        Draw expected;
        int invalid;
    };
    const std::vector<Case> cases{
        {"30 then 5 fill from the right", empty, {30, 5}, D({0, 0, 0, 0, 0, 5, 30, 0}), 1},
        {"47 can be selected", empty, {47}, D({0, 0, 0, 0, 0, 0, 47, 0}), 1},
        {"an eighth regular number is refused", old, {40}, old, 0},
        {"deselecting frees the first box", old, {10}, D({0, 2, 7, 16, 18, 19, 20, 35}), 1},
        {"deselect then select another", old, {10, 40}, D({2, 7, 16, 18, 19, 20, 40, 35}), 0},
        {"right button on a regular number keeps the bonus", old, {-7}, old, 0},
        {"right button elsewhere moves the bonus", old, {-41}, D({2, 7, 10, 16, 18, 19, 20, 41}), 0},
        {"left button on the bonus does nothing", old, {10, 35}, D({0, 2, 7, 16, 18, 19, 20, 35}), 1},
        {"the last place makes it valid", empty, {1, 2, 3, 4, 5, 6, -9, 7}, D({1, 2, 3, 4, 5, 6, 7, 9}), 0},
        {"seven numbers without a bonus stay invalid", empty, {1, 2, 3, 4, 5, 6, 7}, D({1, 2, 3, 4, 5, 6, 7, 0}), 1},
        {"the next deselection makes it invalid again", empty, {1, 2, 3, 4, 5, 6, -9, 7, 3},
         D({0, 1, 2, 4, 5, 6, 7, 9}), 1},
        {"a bonus chosen first cannot then be a regular number", empty, {-12, 12}, D({0, 0, 0, 0, 0, 0, 0, 12}), 1},
    };
    for (const Case& c : cases) {
        const EntryState e = ClickThrough(c.start, c.clicks);
        EXPECT_EQ(e.EntryDraw, c.expected) << c.what;
        EXPECT_EQ(e.EntryInvalid, c.invalid) << c.what;
    }
}

TEST(EntryClick, ReportsTheFrameToErase) {
    const Draw old = D({2, 7, 10, 16, 18, 19, 20, 35});
    std::vector<int> erased;
    ClickThrough(old, {-41, 10, 40, -7, 41}, &erased);
    // Old bonus 35, deselected 10, nothing for a select, nothing for a refused bonus,
    // nothing for a left click on the bonus.
    EXPECT_EQ(erased, (std::vector<int>{35, 10, 0, 0, 0}));
}

TEST(EntryClick, AClickOutsideTheGridOnlyValidates) {
    EntryState e;
    e.EntryDraw = D({1, 2, 3, 4, 5, 6, 7, 8});
    e.EntryInvalid = 1;
    e.ClickX = 1000;
    e.ClickY = 200;
    for (int bonus : {0, 1}) {
        e.BonusClick = bonus;
        EXPECT_EQ(ApplyEntryClick(e), 0);
        EXPECT_EQ(e.EntryDraw, D({1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(e.EntryInvalid, 0);
    }
}

TEST(EntryGridArea, BoundsAreExclusive) {
    EXPECT_FALSE(InsideEntryGrid(42, 200));
    EXPECT_TRUE(InsideEntryGrid(43, 200));
    EXPECT_FALSE(InsideEntryGrid(324, 200));
    EXPECT_FALSE(InsideEntryGrid(100, 142));
    EXPECT_TRUE(InsideEntryGrid(100, 410));
    EXPECT_FALSE(InsideEntryGrid(100, 411));
}

}  // namespace
}  // namespace morvane
