/*
 * Checks the conjunction analyzer at two levels: which pixel picks which number, and what the
 * opened screen then paints. The picking tests question kConjunctionPicking directly, without a
 * window. The screen tests put history, bonus mode or tested number into the harness state, open
 * the screen from the main menu, and read the result back as logged texts and single pixels. After
 * a click or a command they call Painted() before looking, so that they read the new picture.
 */
#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "screens/analyses/ConjunctionAnalyzerScreen.h"
#include "support/DrawRows.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"
#include "support/SuperSevenLayouts.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::LastTextAt;
using testing::MakeDraw;
using testing::OpenFromMainMenu;
using testing::PixelAt;
using testing::TextAt;

constexpr int kNumbers = kLottoSuper7.numbers;

// Counts within x 41..629 and y 20..355. The callers ask just whether the count is zero, so the
// exact figure is free to change.
int MagentaPixels(const ScreenWindow& w) {
    int n = 0;
    for (int y = 20; y < 356; ++y)
        for (int x = 41; x < 630; ++x) n += PixelAt(w, x, y) == colour::Magenta;
    return n;
}

// A column inside the band of n, six pixels from its left edge. The band of 10 covers x 163..174,
// and BarX(10) is 169.
int BarX(int n) { return 12 * n + 49; }

TEST(ConjunctionPicking, BandsAndBounds) {
    // Each edge is tried on both sides. Columns 55..618 and rows 31..392 are accepted, and a band
    // is 12 pixels wide, so 66 still picks 1 while 67 picks 2.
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
        EXPECT_EQ(kConjunctionPicking.Accepted(c.x, c.y), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(kConjunctionPicking.NumberAt(c.x), c.number);
        }
    }
}

TEST(ConjunctionPicking, EachBandsCentrePicksItsNumber) {
    for (int n = 1; n <= kNumbers; ++n) {
        // A round trip: the centre computed from a number must lead back to that same number,
        // which ties the two directions of the mapping together.
        const int x = kConjunctionPicking.BandCentre(n);
        EXPECT_TRUE(kConjunctionPicking.Accepted(x, 200)) << n;
        EXPECT_EQ(kConjunctionPicking.NumberAt(x), n);
    }
}

TEST(ConjunctionScreen, ClickBands) {
    const struct {
        int x, y, picked;  // 0: the click changes nothing
    } cases[] = {{55, 200, 1}, {66, 200, 1}, {607, 200, 47}, {618, 200, 47},
                 {54, 200, 0}, {619, 200, 0}, {300, 30, 0},  {300, 393, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Harness h;
        // 20 is picked by none of the cases, so a click that wrongly picks a number shows up as a
        // change.
        h.state.TestedNumber = 20;
        ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
        // A QImage copy keeps its pixels when the original is painted on afterwards, so this holds
        // the picture from before the click.
        const QImage before = w.Surface();
        h.app->Mouse(w, MouseButton::Left, c.x, c.y);
        h.Painted();
        EXPECT_EQ(h.state.TestedNumber, c.picked ? c.picked : 20);
        if (c.picked) {
            EXPECT_EQ(TextAt(w, 480, 5), FormatNumber(c.picked, 2));
            EXPECT_EQ(LastTextAt(w.TextLog(), 12 * c.picked + 45, 376)->colour, colour::Yellow);
            EXPECT_EQ(static_cast<ConjunctionAnalyzerScreen&>(w).PickX(), c.x);
        } else {
            EXPECT_TRUE(w.Surface() == before);
            EXPECT_FALSE(static_cast<ConjunctionAnalyzerScreen&>(w).PickX().has_value());
        }
    }
}

TEST(ConjunctionScreen, PickedNumberHoldsUntilAClickOutside) {
    Harness h;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
    // The pick at x 168 outlives the state: after 30 is written over TestedNumber, the Past Year
    // command brings back 10.
    h.app->Mouse(w, MouseButton::Left, 168, 300);  // band of 10: x 163..174
    h.Painted();
    EXPECT_EQ(h.state.TestedNumber, 10);
    h.state.TestedNumber = 30;
    h.Menu(Menu::PastYear);
    h.Painted();
    EXPECT_EQ(h.state.TestedNumber, 10);
    EXPECT_EQ(TextAt(w, 230, 5), "Past Year - 52 Draws");

    // x 20 lies left of the first band at 55. This click drops the pick, so the 30 written next
    // survives the bonus command.
    h.app->Mouse(w, MouseButton::Left, 20, 300);
    h.state.TestedNumber = 30;
    h.Click(Button::BonusExcluded);
    h.Painted();
    EXPECT_EQ(h.state.TestedNumber, 30);
    EXPECT_EQ(TextAt(w, 160, 5), "Excluded");
}

TEST(ConjunctionScreen, TestedNumberLabelIsYellowAndItsBarLeftOut) {
    Harness h;
    h.state.TestedNumber = 12;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
    // The pixel at y 355 lies at the foot of the bars. It is navy even for a bar at zero, so light
    // grey there means that no bar was painted.
    for (int n = 1; n <= kNumbers; ++n) {
        const TextRecord* label = LastTextAt(w.TextLog(), 12 * n + 45, 376);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->colour, n == 12 ? colour::Yellow : colour::Maroon) << n;
        EXPECT_EQ(PixelAt(w, BarX(n), 355), n == 12 ? colour::LightGrey : colour::Navy) << n;
    }
}

TEST(ConjunctionScreen, TestedNumberNeverDrawn) {
    Harness h;
    // The filler rows do not contain the tested number 1, so its count with each other number is
    // 0. The axis then runs from 0 to a single mark of 1, and no bar rises to y 352.
    h.state.history = testing::HistoryOfRows(testing::FillerRows());
    ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
    EXPECT_EQ(TextAt(w, 558, 5), "  0");
    EXPECT_EQ(TextAt(w, 590, 5), "Times");
    EXPECT_EQ(TextAt(w, 8, 348), "  0");
    EXPECT_EQ(TextAt(w, 8, 30), "  1");  // the one mark, at y 317
    EXPECT_EQ(PixelAt(w, 38, 38), colour::Purple);
    EXPECT_EQ(MagentaPixels(w), 0);
    for (int n = 2; n <= kNumbers; ++n) EXPECT_EQ(PixelAt(w, BarX(n), 352), colour::LightGrey) << n;
}

TEST(ConjunctionScreen, TestedNumberDrawnOnce) {
    Harness h;
    testing::Rows rows = testing::FillerRows();
    // 1 comes once, together with 11 to 16. The bonus 17 is there to be ignored, since the mode is
    // Excluded, and its bar must stay at zero.
    rows[80] = MakeDraw({1, 11, 12, 13, 14, 15, 16}, 17);
    h.state.history = testing::HistoryOfRows(rows);
    h.state.BonusMode = BonusMode::Excluded;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
    EXPECT_EQ(TextAt(w, 558, 5), "  1");
    EXPECT_EQ(TextAt(w, 590, 5), "Time");
    // With counts of 0 and 1 a single unit fills the whole chart. A bar is therefore navy at both
    // y 39 and y 352, or at neither.
    for (int n = 2; n <= kNumbers; ++n) {
        const bool with = n >= 11 && n <= 16;
        EXPECT_EQ(PixelAt(w, BarX(n), 39), with ? colour::Navy : colour::LightGrey) << n;
        EXPECT_EQ(PixelAt(w, BarX(n), 352), with ? colour::Navy : colour::LightGrey) << n;
    }
    EXPECT_GT(MagentaPixels(w), 0);
}

TEST(ConjunctionScreen, EqualCountsDrawEveryBarAtZero) {
    Harness h;
    // The tested number comes in 23 draws with six others each, which makes 138 pairings: exactly
    // 3 for each of the 46 other numbers.
    h.state.history = testing::HistoryOfRows(testing::EqualConjunctionCounts());
    h.state.BonusMode = BonusMode::Excluded;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::ConjunctionAnalyzer);
    EXPECT_EQ(TextAt(w, 558, 5), " 23");
    EXPECT_EQ(TextAt(w, 8, 348), "  3");
    EXPECT_EQ(TextAt(w, 8, 30), "  4");
    EXPECT_EQ(MagentaPixels(w), 0);
    // Navy at y 355 but light grey at y 352: the bar is present as a stub and has no height.
    for (int n = 2; n <= kNumbers; ++n) {
        EXPECT_EQ(PixelAt(w, BarX(n), 355), colour::Navy) << n;
        EXPECT_EQ(PixelAt(w, BarX(n), 352), colour::LightGrey) << n;
    }
}

}  // namespace
}  // namespace morvane
