/*
 * Checks the Patterns screen from the arithmetic of its grid up to what a click leaves on it. The
 * first two tests ask kPatternsGrid alone which number a y falls on; the others open the screen
 * through a Harness, click, and look at h.state, the window's text log or the pixels Mark reads.
 * Both halves rest on one layout: number v covers y from 7v + 17 to 7v + 23, and Mark reads its
 * middle, 7v + 20.
 */
#include <gtest/gtest.h>

#include "resources/CommandIds.h"
#include "screens/analyses/PatternsScreen.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"
#include "support/SuperSevenLayouts.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::LastTextAt;
using testing::OpenFromMainMenu;
using testing::PixelAt;

// The cases stand on the edges of the bands: 24 to 30 give 1, and 346 to 352 give 47 (7 * 47 + 17
// = 346). A y outside the bands gives 0.
TEST(PatternsGrid, ClickRows) {
    const struct {
        int y, number;
    } cases[] = {{23, 0}, {24, 1}, {30, 1}, {31, 2}, {345, 46}, {346, 47}, {352, 47}, {353, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(kPatternsGrid.NumberAt(c.y, kLottoSuper7.numbers), c.number) << c.y;
    // A game of more numbers has more rows.
    EXPECT_EQ(kPatternsGrid.NumberAt(353, 49), 48);
    EXPECT_EQ(kPatternsGrid.NumberAt(366, 49), 49);
    EXPECT_EQ(kPatternsGrid.NumberAt(367, 49), 0);
}

TEST(PatternsGrid, EachBandsCentrePicksItsNumber) {
    for (int n = 1; n <= kLottoSuper7.numbers; ++n)
        EXPECT_EQ(kPatternsGrid.NumberAt(kPatternsGrid.BandCentre(n), kLottoSuper7.numbers), n) << n;
}

// A pixel of the mark of number v in draw row i.
Rgb Mark(const ScreenWindow& w, int i, int v) { return PixelAt(w, 6 * i + 4, 7 * v + 20); }

TEST(PatternsScreen, ClickRowsPickTheNumberAtOnce) {
    const struct {
        int y, picked;  // 0: nothing happens
        const char* field;
    } cases[] = {{24, 1, " 1 "}, {30, 1, " 1 "}, {352, 47, "47 "}, {23, 0, "20 "}, {353, 0, "20 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Harness h;
        // Differs from the numbers the cases pick, so a click that does nothing shows as 20
        // staying.
        h.state.TestedNumber = 20;
        ScreenWindow& w = OpenFromMainMenu(h, Screen::Patterns);
        h.app->Mouse(w, MouseButton::Left, 300, c.y);
        // Drawn at once, without a paint.
        const int expected = c.picked ? c.picked : 20;
        EXPECT_EQ(h.state.TestedNumber, expected);
        EXPECT_EQ(LastTextAt(w.TextLog(), 604, 5)->text, c.field);
        const Draw& newest = h.state.history.RecentDraws[104];
        for (int j = 1; j <= 8; ++j)
            EXPECT_EQ(Mark(w, 104, newest[j]), newest[j] == expected ? colour::Yellow : colour::Purple);
        // A bonus button afterwards keeps the indicated number.
        h.Click(Button::BonusIncluded);
        EXPECT_EQ(h.state.TestedNumber, expected);
    }
}

TEST(PatternsScreen, NumberFieldAlwaysHasThreeCharacters) {
    Harness h;
    h.state.TestedNumber = 23;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::Patterns);
    EXPECT_EQ(LastTextAt(w.TextLog(), 604, 5)->text, "23 ");
    // y is 69, inside the band 66 to 72; x is 0, so the row answers even at the left edge.
    h.app->Mouse(w, MouseButton::Left, 0, 7 * 7 + 20);  // row of 7
    EXPECT_EQ(LastTextAt(w.TextLog(), 604, 5)->text, " 7 ");
    EXPECT_EQ(LastTextAt(w.TextLog(), 604, 5)->colour, colour::Yellow);
}

TEST(PatternsScreen, ExcludingTheBonusErasesItsMarks) {
    Harness h;
    ScreenWindow& w = OpenFromMainMenu(h, Screen::Patterns);
    const auto& rows = h.state.history.RecentDraws;
    h.state.TestedNumber = rows[50][8];  // the indicated number is a bonus number there
    h.Click(Button::BonusIncluded);
    EXPECT_EQ(Mark(w, 50, rows[50][8]), colour::Yellow);
    EXPECT_EQ(LastTextAt(w.TextLog(), 350, 5)->text, "Included ");
    // The marks must be there first, or the light grey found after excluding could mean they were
    // never drawn.
    for (int i = 1; i <= kRingSize; ++i) ASSERT_NE(Mark(w, i, rows[i][8]), colour::LightGrey) << i;

    h.Click(Button::BonusExcluded);
    EXPECT_EQ(LastTextAt(w.TextLog(), 350, 5)->text, "Excluded");
    for (int i = 1; i <= kRingSize; ++i) {
        EXPECT_EQ(Mark(w, i, rows[i][8]), colour::LightGrey) << i;
        // The draw's first number keeps its mark: only the bonus is erased.
        EXPECT_NE(Mark(w, i, rows[i][1]), colour::LightGrey) << i;
    }
    // A repaint keeps them erased.
    w.InvalidateDrawingArea();
    h.Painted();
    for (int i = 1; i <= kRingSize; ++i) EXPECT_EQ(Mark(w, i, rows[i][8]), colour::LightGrey) << i;
}

}  // namespace
}  // namespace morvane
