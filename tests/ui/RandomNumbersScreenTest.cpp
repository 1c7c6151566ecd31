#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "analyses/RandomNumbers.h"
#include "resources/CommandIds.h"
#include "screens/analyses/RandomSet.h"
#include "support/Harness.h"
#include "support/RandomSetStatistics.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::PixelAt;

// Whether the digit cell at (x, y) of its top-left corner is filled with `colour`.
bool Filled(const ScreenWindow& w, int x, int y, Rgb colour) { return PixelAt(w, x + 5, y + 10) == colour; }

// The cells of one digit place, as the rows of a glyph.
std::array<std::string, 7> Glyph(const ScreenWindow& w, int j, bool tens, Rgb colour) {
    std::array<std::string, 7> rows;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c) {
            const int x = tens ? TensCellX(j, c) : UnitsCellX(j, c);
            rows[r] += Filled(w, x, DigitCellY(j, r), colour) ? '#' : '.';
        }
    return rows;
}

using Rows = std::array<std::string, 7>;
const Rows kBlank{"...", "...", "...", "...", "...", "...", "..."};
const Rows kOne{".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."};
const Rows kZero{"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"};
const Rows kFour{"#..", "#.#", "#.#", "###", "..#", "..#", "..#"};
const Rows kSeven{"###", "..#", "..#", ".#.", ".#.", "#..", "#.."};

TEST(RandomNumbersScreen, ShowsTheSetSortedInLargeDigits) {
    Harness h;
    RandomSetOf(h.state).set = {47, 10, 30, 7, 20, 40, 1};
    h.Click(Button::OpenRandomNumbers);
    ScreenWindow& w = h.Painted();
    EXPECT_EQ(h.state.ScreenState, Screen::RandomNumbers);
    EXPECT_EQ(RandomSetOf(h.state).set, (NumberSet{1, 7, 10, 20, 30, 40, 47}));
    EXPECT_TRUE(w.TextLog().empty());

    EXPECT_EQ(Glyph(w, 1, true, colour::Orange), kBlank);  // 7: no tens digit
    EXPECT_EQ(Glyph(w, 1, false, colour::Orange), kSeven);
    EXPECT_EQ(Glyph(w, 2, true, colour::Magenta), kOne);   // 10
    EXPECT_EQ(Glyph(w, 2, false, colour::Magenta), kZero);
    EXPECT_EQ(Glyph(w, 6, true, colour::Amber), kFour);    // 47
    EXPECT_EQ(Glyph(w, 6, false, colour::Amber), kSeven);

    // The smallest top left, the largest top right, both in yellow boxes;
    // the second below, between them.
    EXPECT_EQ(PixelAt(w, 18, 90), colour::Yellow);
    EXPECT_EQ(PixelAt(w, 498, 90), colour::Yellow);
    EXPECT_EQ(PixelAt(w, 98, 290), colour::Green);
    EXPECT_EQ(PixelAt(w, 160, 90), colour::LightGrey);  // between the top boxes
    EXPECT_EQ(Glyph(w, 0, false, colour::Blue), kOne);
    EXPECT_EQ(PixelAt(w, 1, 200), colour::Magenta);
}

// A cell is ten pixels wide and twenty high; vertically neighbouring cells
// share one pixel line.
TEST(RandomNumbersScreen, DigitCellsHaveTheirExactExtent) {
    Harness h;
    RandomSetOf(h.state).set = {1, 7, 10, 20, 30, 40, 47};
    h.Click(Button::OpenRandomNumbers);
    ScreenWindow& w = h.Painted();
    // Box 0, the 1: the middle column of the units place, rows 0..6.
    const int left = UnitsCellX(0, 1), top = DigitCellY(0, 0), bottom = DigitCellY(0, 6) + 19;
    ASSERT_EQ(left, 97);
    ASSERT_EQ(bottom, 161);
    for (int y : {top, bottom}) {
        EXPECT_EQ(PixelAt(w, left, y), colour::Blue) << y;
        EXPECT_EQ(PixelAt(w, left + 9, y), colour::Blue) << y;
        EXPECT_EQ(PixelAt(w, left - 1, y), colour::LightGrey) << y;
        EXPECT_EQ(PixelAt(w, left + 10, y), colour::LightGrey) << y;
    }
    EXPECT_EQ(PixelAt(w, left + 5, top - 1), colour::LightGrey);
    EXPECT_EQ(PixelAt(w, left + 5, bottom + 1), colour::LightGrey);
    // Box 1, the 7 on the lower row: its top-left cell reaches the first line
    // of row 1, whose left cell is empty.
    const int x7 = UnitsCellX(1, 0), y7 = DigitCellY(1, 1);
    ASSERT_EQ(y7, 245);
    EXPECT_EQ(PixelAt(w, x7 + 5, y7), colour::Orange);
    EXPECT_EQ(PixelAt(w, x7 + 5, y7 + 1), colour::LightGrey);
}

TEST(RandomNumbersScreen, GenerateDrawsANewSetAndExitKeepsIt) {
    Harness h;
    const NumberSet first = RandomSetOf(h.state).set;
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 7u);
    h.Click(Button::OpenRandomNumbers);
    h.Painted();
    h.Click(Button::GenerateRandom);
    h.Painted();
    const NumberSet second = RandomSetOf(h.state).set;
    NumberSet sortedFirst = first;
    SortRandomSet(sortedFirst);
    EXPECT_NE(second, sortedFirst);
    EXPECT_TRUE(std::is_sorted(second.begin(), second.end()));
    h.Click(Button::Exit);
    EXPECT_EQ(h.state.ScreenState, Screen::MainMenu);
    h.Click(Button::OpenRandomNumbers);
    h.Painted();
    EXPECT_EQ(RandomSetOf(h.state).set, second);
}

// Presses as fast as the program takes them, many within one hundredth of a
// second: each set must still be a fresh, fair draw. The bounds are ones a
// fair generator crosses with probability about 1e-6 each.
TEST(RandomNumbersScreen, QuickPressesDrawIndependentFairSets) {
    Harness h;
    h.Click(Button::OpenRandomNumbers);
    testing::RandomSetStatistics stats;
    for (int press = 0; press < 1000; ++press) {
        h.Click(Button::GenerateRandom);
        h.Painted();
        stats.Add(RandomSetOf(h.state).set);
    }
    EXPECT_LT(stats.ChiSquare(), testing::kChiSquare46At1e6);
    EXPECT_LT(std::abs(stats.SharedDeviation()), 5.0) << stats.Shared() << " shared";
    EXPECT_LE(stats.LongestRun(), testing::kLongestFairRun);
}

}  // namespace
}  // namespace morvane
