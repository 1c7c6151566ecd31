/*
 * Drives the frequency screen through the harness on a made-up history and checks what it paints,
 * both as logged text and as single pixels. Each test puts the history into the shared state
 * first, then opens the screen by a click, changes one setting and reads the painted window.
 * Because the history repeats one draw, an expected bar height follows from the number of draws in
 * the period and from whether the bonus is counted.
 */
#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::PixelAt;
using testing::TextsEqual;

// 104 identical draws: 1..7 with bonus 8, so 1..8 share every appearance.
DrawHistory SameDrawEveryWeek() {
    Draw d;
    for (int p = 1; p <= 8; ++p) d[p] = static_cast<std::uint8_t>(p);
    return HistoryFromArchive(std::vector<Draw>(104, d));
}

bool HasText(ScreenWindow& s, const std::string& text, int x, int y, Rgb colour) {
    for (const TextRecord& r : TextsEqual(s.TextLog(), text))
        if (r.x == x && r.y == y && r.colour == colour) return true;
    return false;
}

TEST(FrequencyScreen, SixWeeksOfOneDrawChartsEightFullBars) {
    Harness h;
    h.state.history = SameDrawEveryWeek();
    h.Click(Button::OpenFrequencyAnalyzer);
    h.Menu(Menu::PastSixWeeks);
    ScreenWindow& s = h.Painted();
    // Emptying the log before a forced repaint leaves only that repaint's text, so a string logged
    // before the menu choice cannot satisfy the checks below.
    s.TextLog().clear();
    s.InvalidateDrawingArea();
    s.FlushPaint();

    EXPECT_TRUE(HasText(s, "Past 6 Weeks - 6 Draws", 450, 5, colour::Maroon));
    EXPECT_TRUE(HasText(s, "Included", 265, 5, colour::Blue));
    EXPECT_TRUE(HasText(s, "Bonus Numbers:", 150, 5, colour::Navy));
    EXPECT_TRUE(HasText(s, "  0", 8, 350, colour::Navy));
    // Counts 0..6: scale 55, a labelled mark per unit.
    for (int v = 1; v <= 6; ++v) EXPECT_TRUE(HasText(s, FormatNumber(v, 3), 8, 347 - 55 * v, colour::Navy)) << v;
    EXPECT_TRUE(HasText(s, "4", 609, 363, colour::Yellow));
    EXPECT_TRUE(HasText(s, "7", 609, 376, colour::Yellow));
    EXPECT_TRUE(HasText(s, " ", 57, 363, colour::Yellow));

    // Bars of 1..8 reach 355 - 330; the others are stubs.
    for (int n = 1; n <= 8; ++n) {
        // Number n is sampled at x = 12n + 49, so 61 for 1 and 145 for 8. Row 30 is just below the
        // bar's top at 25 and row 354 just above its foot, so a bar that is too short or floating
        // fails.
        EXPECT_EQ(PixelAt(s, 12 * n + 49, 30), colour::Purple) << n;
        EXPECT_EQ(PixelAt(s, 12 * n + 49, 354), colour::Purple) << n;
    }
    // 9 is in no draw: its column at x = 157 shows background at row 300 and only the stub at row
    // 355.
    EXPECT_EQ(PixelAt(s, 12 * 9 + 49, 300), colour::LightGrey);
    EXPECT_EQ(PixelAt(s, 12 * 9 + 49, 355), colour::Purple);
    EXPECT_EQ(PixelAt(s, 1, 200), colour::Red);
    EXPECT_EQ(PixelAt(s, 40, 200), colour::DarkGreen);
}

TEST(FrequencyScreen, BonusExcludedRecountsWithSevenPositions) {
    Harness h;
    h.state.history = SameDrawEveryWeek();
    h.Click(Button::OpenFrequencyAnalyzer);
    h.Click(Button::BonusExcluded);
    ScreenWindow& s = h.Painted();
    EXPECT_EQ(h.state.BonusMode, BonusMode::Excluded);
    EXPECT_FALSE(TextsEqual(s.TextLog(), "Excluded").empty());
    EXPECT_EQ(PixelAt(s, 12 * 7 + 49, 100), colour::Purple);   // 7 is a regular number
    EXPECT_EQ(PixelAt(s, 12 * 8 + 49, 100), colour::LightGrey);  // 8, the bonus, no longer counts
}

}  // namespace
}  // namespace morvane
