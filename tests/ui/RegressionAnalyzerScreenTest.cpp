#include <gtest/gtest.h>

#include "app/MainMenuWindow.h"
#include "resources/CommandIds.h"
#include "support/DrawRows.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::LastTextAt;
using testing::MakeDraw;
using testing::PixelAt;
using testing::TextAt;

ScreenWindow& Open(Harness& h) {
    h.Click(h.app->MainMenu(), Button::OpenRegressionAnalyzer);
    EXPECT_EQ(h.state.ScreenState, Screen::RegressionAnalyzer);
    return h.Painted();
}

TEST(RegressionScreen, SixWeekTextsAndLine) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    for (int row : {100, 103, 104})
        h.state.history.RecentDraws[row] = MakeDraw({1, 3, 4, 5, 6, 7, 8}, 9);
    ScreenWindow& w = Open(h);
    const struct {
        int x;
        const char* text;
    } texts[] = {{10, "Past 6 Weeks"}, {130, "Reg.Factor="}, {205, " 142.86"}, {280, "Cor="},
                 {310, "  0.4880"},    {370, "{23.810%}"},   {470, "Freq="},    {510, "50.00%"},
                 {570, "{17.02%}"}};
    for (const auto& t : texts) {
        const TextRecord* r = LastTextAt(w.TextLog(), t.x, 78);
        ASSERT_NE(r, nullptr) << t.text;
        EXPECT_EQ(r->text, t.text);
        EXPECT_EQ(r->colour, colour::Magenta) << t.text;
    }
    EXPECT_EQ(PixelAt(w, 598, 392), colour::Magenta);  // left end of the six-week line
    EXPECT_EQ(PixelAt(w, 628, 162), colour::Magenta);  // next to its right end
    EXPECT_EQ(PixelAt(w, 604, 200), colour::Purple);   // marker of row 100
    EXPECT_EQ(PixelAt(w, 598, 200), colour::LightGrey);
}

TEST(RegressionScreen, NeverDrawnNumberShowsPlaceholders) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    h.state.TestedNumber = 47;
    ScreenWindow& w = Open(h);
    EXPECT_EQ(TextAt(w, 610, 3), "47");
    EXPECT_EQ(TextAt(w, 310, 18), "  --.---");
    EXPECT_EQ(TextAt(w, 370, 18), "{--.---%}");
    EXPECT_EQ(TextAt(w, 205, 18), "   0.00");
    EXPECT_EQ(TextAt(w, 510, 18), " 0.00%");
    // The two-year line is level at 297 from x 10 to 628.
    for (int x : {10, 300, 628}) EXPECT_EQ(PixelAt(w, x, 297), colour::Blue) << x;
    EXPECT_EQ(PixelAt(w, 300, 299), colour::LightGrey);

    h.Click(Button::NumberUp);  // 47 wraps to 1, which the filler draws in no row either
    EXPECT_EQ(TextAt(h.Painted(), 610, 3), " 1");
    h.Click(Button::NumberDown);
    EXPECT_EQ(TextAt(h.Painted(), 610, 3), "47");
}

TEST(RegressionScreen, AlwaysDrawnFrequencyIsCutToSixCharacters) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    h.state.TestedNumber = 3;
    EXPECT_EQ(TextAt(Open(h), 510, 18), "100.00");
}

TEST(RegressionScreen, BonusOnlyDrawCountsOnlyWithTheBonus) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    h.state.history.RecentDraws[104] = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 1);
    ScreenWindow& w = Open(h);
    EXPECT_EQ(PixelAt(w, 628, 120), colour::Purple);
    EXPECT_EQ(TextAt(w, 350, 3), "Included");
    EXPECT_EQ(TextAt(w, 510, 78), "16.67%");
    EXPECT_EQ(TextAt(w, 570, 78), "{17.02%}");

    h.Click(Button::BonusExcluded);
    h.Painted();
    EXPECT_EQ(PixelAt(w, 628, 120), colour::LightGrey);
    EXPECT_EQ(TextAt(w, 350, 3), "Excluded");
    EXPECT_EQ(TextAt(w, 510, 78), " 0.00%");
    EXPECT_EQ(TextAt(w, 310, 78), "  --.---");
    EXPECT_EQ(TextAt(w, 570, 78), "{14.89%}");
}

TEST(RegressionScreen, LinesOutsideTheWindowAreClipped) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    for (int row : {102, 103, 104})
        h.state.history.RecentDraws[row] = MakeDraw({1, 3, 4, 5, 6, 7, 8}, 9);
    ScreenWindow& w = Open(h);
    // The six-week line starts below the window, crosses its bottom rows and
    // still ends at (629, 161).
    int crossings = 0;
    for (int x = 598; x < 629; ++x) crossings += PixelAt(w, x, 436) == colour::Magenta;
    EXPECT_GT(crossings, 0);
    EXPECT_EQ(PixelAt(w, 628, 162), colour::Magenta);
}

}  // namespace
}  // namespace morvane
