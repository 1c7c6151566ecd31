#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <vector>

#include "analyses/Periods.h"
#include "framework/Primitives.h"
#include "resources/CommandIds.h"
#include "support/DrawRows.h"
#include "support/Harness.h"
#include "support/ScreenOpening.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::LastTextAt;
using testing::MakeDraw;
using testing::OpenFromMainMenu;
using testing::PixelAt;
using testing::TextAt;

// The rows below the period texts and the columns inside the red frame.
constexpr Box kChartArea{.left = 4, .top = 95, .right = 633, .bottom = 435};

// Inside the chart area the screen shows `colour` on every pixel of `line`,
// as the screen's three-pixel pen draws it, and on none of the pixels beside
// it: a line one pixel off at either end fails.
void ExpectLine(const ScreenWindow& w, const Line& line, Rgb colour) {
    QImage alone(ScreenWindow::kWidth, ScreenWindow::kHeight, QImage::Format_RGB32);
    alone.fill(QColor::fromRgb(colour::White));
    {
        DeviceContext dc(alone, QRegion(), nullptr);
        DrawLine(dc, line, PenStyle::Solid, 3, colour);
    }
    auto onLine = [&](int x, int y) { return (alone.pixel(x, y) & 0xFFFFFFu) == colour; };
    int drawn = 0, missing = 0, beside = 0;
    for (int y = kChartArea.top; y < kChartArea.bottom; ++y) {
        for (int x = kChartArea.left; x < kChartArea.right; ++x) {
            if (onLine(x, y)) {
                ++drawn;
                missing += PixelAt(w, x, y) != colour;
            } else if (onLine(x - 1, y) || onLine(x + 1, y) || onLine(x, y - 1) || onLine(x, y + 1)) {
                beside += PixelAt(w, x, y) == colour;
            }
        }
    }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(beside, 0);
}

// The screen reads the last two years of the archive: the rows the test put
// in the working table become its newest 104 draws.
ScreenWindow& OpenWithRows(Harness& h) {
    std::vector<Draw>& archive = h.state.history.DrawArchive;
    const std::size_t first = archive.size() - kRingSize;
    for (int row = 1; row <= kRingSize; ++row) archive[first + row - 1] = h.state.history.RecentDraws[row];
    return OpenFromMainMenu(h, Screen::RegressionAnalyzer);
}

// Number 1 is drawn in those of the last six draws whose flag is set.
testing::Rows SixWeeks(std::array<int, 6> series) {
    testing::Rows rows = testing::FillerRows();
    for (int k = 0; k < 6; ++k)
        if (series[k]) rows[99 + k] = MakeDraw({1, 3, 4, 5, 6, 7, 8}, 9);
    return rows;
}

// The six-week line runs from row 99's column, x 598, to (629, 161); its
// left end stands 270 pixels a unit of probability below or above the right
// end, each product truncated on its own.
TEST(RegressionScreen, SixWeekLines) {
    const struct {
        std::array<int, 6> series;
        int leftY;
    } cases[] = {
        {{0, 1, 0, 0, 1, 1}, 392},
        {{1, 0, 0, 0, 0, 0}, -70},
        // 270 x the intercept is a whole number (18, -126, 18) that the
        // floating-point sums deliver a hair below itself.
        {{0, 0, 0, 1, 0, 0}, 161 + 64 - 18},
        {{0, 0, 0, 0, 1, 1}, 161 + 244 + 126},
        {{0, 1, 0, 1, 1, 1}, 161 + 295 - 18},
        // Drawn in the last three of six draws: the left end lies below the window.
        {{0, 0, 0, 1, 1, 1}, 161 + 308 + 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftY);
        Harness h;
        h.state.history.RecentDraws = SixWeeks(c.series);
        ScreenWindow& w = OpenWithRows(h);
        ExpectLine(w, {598, c.leftY, 629, 161}, colour::Magenta);
    }
}

// A series that never changes gives a level line on each period's base row,
// from the column of its first row to the right edge.
TEST(RegressionScreen, NeverOrAlwaysDrawnNumbersGiveLevelLines) {
    const Rgb colours[] = {0, colour::Blue, colour::DarkGreen, colour::DarkGrey, colour::Red,
                           colour::Magenta};
    for (int number : {47, 3}) {  // in no filler draw, in every one
        Harness h;
        h.state.history.RecentDraws = testing::FillerRows();
        h.state.TestedNumber = number;
        ScreenWindow& w = OpenWithRows(h);
        for (int p = 1; p <= 5; ++p) {
            SCOPED_TRACE("number " + std::to_string(number) + " period " + std::to_string(p));
            const int base = 365 - 34 * (p + 1);
            ExpectLine(w, {6 * PeriodFirstRow[p] + 4, base, 629, base}, colours[p]);
        }
    }
}

TEST(RegressionScreen, SixWeekTextsAndLine) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    for (int row : {100, 103, 104})
        h.state.history.RecentDraws[row] = MakeDraw({1, 3, 4, 5, 6, 7, 8}, 9);
    ScreenWindow& w = OpenWithRows(h);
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
    ScreenWindow& w = OpenWithRows(h);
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
    EXPECT_EQ(TextAt(OpenWithRows(h), 510, 18), "100.00");
}

TEST(RegressionScreen, BonusOnlyDrawCountsOnlyWithTheBonus) {
    Harness h;
    h.state.history.RecentDraws = testing::FillerRows();
    h.state.history.RecentDraws[104] = MakeDraw({2, 3, 4, 5, 6, 7, 8}, 1);
    ScreenWindow& w = OpenWithRows(h);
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
    ScreenWindow& w = OpenWithRows(h);
    // The six-week line starts below the window, crosses its bottom rows and
    // still ends at (629, 161).
    int crossings = 0;
    for (int x = 598; x < 629; ++x) crossings += PixelAt(w, x, 436) == colour::Magenta;
    EXPECT_GT(crossings, 0);
    EXPECT_EQ(PixelAt(w, 628, 162), colour::Magenta);
}

}  // namespace
}  // namespace morvane
