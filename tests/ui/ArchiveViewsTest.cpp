// The skipping habit table, the frequency chart and the trend graph on screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "history/DrawHistory.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::PixelAt;
using testing::TextsEqual;

// Collects copies of the texts logged at exactly (x, y), in the order of the log. A place drawn
// over several times gives several records, so the tests take back() for the text drawn last; that
// needs at least one match.
std::vector<TextRecord> TextsAt(ScreenWindow& w, int x, int y) {
    std::vector<TextRecord> found;
    for (const TextRecord& r : w.TextLog())
        if (r.x == x && r.y == y) found.push_back(r);
    return found;
}

// The shipped draws with 47 replaced by a number the draw lacks.
std::vector<Draw> ArchiveWithout47() {
    // Works on a copy of the shipped archive and keeps its length, so it can stand in for
    // DrawArchive while the rest of a history stays as it is.
    std::vector<Draw> archive = InitialHistory().DrawArchive;
    for (Draw& d : archive) {
        for (int p = 1; p <= 8; ++p) {
            if (d[p] != 47) continue;
            // Takes the lowest free number, found in 1..46 because a draw has only eight. The new
            // number keeps the position of the 47, so the regular numbers may no longer be
            // ascending.
            for (std::uint8_t n = 1; n < 47; ++n)
                if (std::find(d.values.begin(), d.values.end(), n) == d.values.end()) {
                    d[p] = n;
                    break;
                }
        }
    }
    return archive;
}

TEST(SkippingHabitScreen, ControlsRedrawTheTableAtOnce) {
    Harness h;
    // A value other than the one expected below, so that the check proves opening the screen sets
    // the period back to 1.
    h.state.PeriodChoice = 6;
    h.Click(Button::OpenSkippingHabit);
    EXPECT_EQ(h.state.PeriodChoice, 1);
    ScreenWindow& w = h.Painted();
    EXPECT_EQ(TextsAt(w, 240, 7).back().text, "  Past 2 Years - 104 Draws   ");
    EXPECT_EQ(TextsAt(w, 350, 372).back().text, "Included ");

    h.Menu(Menu::SinceDayOne);  // Since Day One: no repaint needed, the table is drawn now
    EXPECT_EQ(TextsAt(w, 240, 7).back().text, "  Draws since June 10, 1994");
    EXPECT_EQ(TextsAt(w, 200, 7).back().text, "143");
    EXPECT_EQ(TextsAt(w, 200, 7).back().colour, colour::Yellow);
    h.Menu(Menu::PastSixWeeks);
    // Blanks at the place of the count wipe the 143 off the surface. The log still holds the
    // earlier record, and only the last one tells what shows.
    EXPECT_EQ(TextsAt(w, 200, 7).back().text, "          ");
    h.Click(Button::BonusExcluded);
    EXPECT_EQ(TextsAt(w, 350, 372).back().text, "Excluded");
    h.Click(Button::NumberUp);
    EXPECT_EQ(TextsAt(w, 610, 7).back().text, " 2  ");
}

TEST(SkippingHabitScreen, ANumberNeverDrawnFillsOnlyTheLastCell) {
    // Every draw leaves out 47: one running skip of all 143 draws.
    Harness h;
    h.state.history.DrawArchive = ArchiveWithout47();  // the table reads only the archive
    h.state.TestedNumber = 47;
    h.Click(Button::OpenSkippingHabit);
    ScreenWindow& w = h.Painted();
    int counts = 0;
    // Cell (r, c) stands for 10 * r + c, its text at 40 pixels a column and 30 a row: cell 99 is
    // at (507, 340). The skip of 143 is beyond the table's range and lands there.
    for (int r = 0; r <= 9; ++r)
        for (int c = 0; c <= 9; ++c)
            for (const TextRecord& t : TextsAt(w, 40 * c + 147, 30 * r + 70)) {
                ++counts;
                EXPECT_EQ(10 * r + c, 99);
                EXPECT_EQ(t.text, "  1");
            }
    // Without this total the test would also pass on a table with no counts at all.
    EXPECT_EQ(counts, 1);
}

// True when no pixel inside cell (row, column) has `c`.
bool CellFreeOf(const ScreenWindow& w, int row, int column, Rgb c) {
    // Covers the inside of a cell only: cell (0, 0) is x 141..176, y 65..90, and its neighbours
    // start at x 181 and y 95. The grid lines run in the gaps, so their colours don't count.
    for (int y = 30 * row + 65; y < 30 * row + 91; ++y)
        for (int x = 40 * column + 141; x < 40 * column + 177; ++x)
            if (PixelAt(w, x, y) == c) return false;
    return true;
}

TEST(SkippingHabitScreen, ACountThatDropsToZeroLeavesNoRemnant) {
    Harness h;
    h.Click(Button::OpenSkippingHabit);
    ScreenWindow& w = h.Painted();
    std::vector<std::pair<int, int>> filled;
    for (int r = 0; r <= 9; ++r)
        for (int c = 0; c <= 9; ++c)
            if (!CellFreeOf(w, r, c, colour::Purple)) filled.emplace_back(r, c);
    // With no filled cell the loop below would check nothing.
    ASSERT_FALSE(filled.empty());
    // Switch to a number never drawn: only the last cell keeps a count.
    h.state.history.DrawArchive = ArchiveWithout47();
    h.Menu(Menu::TestedNumberBase + 47);
    for (auto [r, c] : filled) {
        // The last cell is left out because the new number's own count belongs there.
        if (10 * r + c == 99) continue;
        EXPECT_TRUE(CellFreeOf(w, r, c, colour::Purple)) << r << "," << c;
    }
    EXPECT_FALSE(CellFreeOf(w, 9, 9, colour::Purple));
    // The grid lines around the cells are untouched.
    EXPECT_EQ(PixelAt(w, 179, 100), colour::Blue);
    EXPECT_EQ(PixelAt(w, 300, 93), colour::Blue);
    // Just right of the last column, whose inside ends at x 536.
    EXPECT_EQ(PixelAt(w, 538, 200), colour::Red);
}

TEST(FrequencyChartScreen, ChartsTheDrawsUpToTheSelection) {
    Harness h;
    h.Click(Button::OpenFrequencyChartDate);
    h.Painted();
    h.Click(Button::OpenSubScreen);
    ASSERT_EQ(h.state.ScreenState, Screen::FrequencyChart);
    ScreenWindow& w = h.Painted();
    EXPECT_EQ(TextsAt(w, 51, 415).back().text, "Friday February 28, 1997      (143 Draws)");
    EXPECT_EQ(TextsAt(w, 3, 355).back().text, "  13");
    EXPECT_EQ(TextsAt(w, 440, 5).back().text, "Included");
    // Labels of the even values 14..34 only.
    int labels = 0;
    // The text at y 355 labels the base line with the fewest count, 13 here, which may be odd, so
    // it is kept out of the even labels.
    for (const TextRecord& t : w.TextLog())
        if (t.x == 3 && t.y != 355) {
            ++labels;
            EXPECT_EQ(std::stoi(t.text) % 2, 0) << t.text;
        }
    EXPECT_EQ(labels, 11);

    // With the log emptied, the texts found below can only come from drawing after the switch.
    w.TextLog().clear();
    h.Click(Button::BonusExcluded);
    h.Painted();
    // Without the bonus a number can only lose draws, so the fewest count falls from 13 to 11.
    EXPECT_EQ(TextsAt(w, 3, 355).back().text, "  11");
    EXPECT_EQ(TextsAt(w, 440, 5).back().text, "Excluded");
    h.Click(Button::ExitSubScreen);
    EXPECT_EQ(h.state.ScreenState, Screen::FrequencyChartDate);
    // Draws are indexed from 0, so 142 is the last of the 143; leaving the chart keeps the
    // selection.
    EXPECT_EQ(h.state.SelectedDraw, 142);
}

TEST(FrequencyChartScreen, EqualCountsShowStubsWithoutFailing) {
    // 141 draws, three full rounds in which every number is drawn alike.
    std::vector<Draw> archive;
    // Draw i holds eight consecutive numbers, wrapping after 47, the last of them as bonus. Over
    // 47 draws each number comes 8 times, so over 141 it comes 24 times.
    for (int i = 0; i < 141; ++i) {
        std::array<int, 7> regular;
        for (int k = 0; k < 7; ++k) regular[k] = (i + k) % 47 + 1;
        // Wrapping breaks the order: i = 45 gives 46 47 1 2 3 4 5, which must become 1 2 3 4 5 46
        // 47.
        std::sort(regular.begin(), regular.end());
        Draw d;
        for (int p = 1; p <= 7; ++p) d[p] = static_cast<std::uint8_t>(regular[p - 1]);
        d[8] = static_cast<std::uint8_t>((i + 7) % 47 + 1);
        archive.push_back(d);
    }
    Harness h;
    h.state.history = HistoryFromArchive(archive);
    h.Click(Button::OpenFrequencyChartDate);
    h.Click(Button::OpenSubScreen);
    ScreenWindow& w = h.Painted();
    EXPECT_EQ(TextsAt(w, 3, 355).back().text, "  24");
    // The fewest and the most are both 24, which leaves no range to scale bars or labels by.
    for (const TextRecord& t : w.TextLog()) EXPECT_FALSE(t.x == 3 && t.y != 355) << t.text;
    for (int n = 1; n <= 47; ++n) {
        EXPECT_EQ(PixelAt(w, 12 * n + 49, 354), colour::Purple) << n;  // the stub
        EXPECT_EQ(PixelAt(w, 12 * n + 49, 300), colour::LightGrey) << n;
    }
}

TEST(TrendGraphScreen, GraphsFromTheSelectedDraw) {
    Harness h;
    h.Click(Button::OpenTrendGraphDate);
    h.Painted();
    h.Click(Button::LastDraw);  // the newest draw: 8 9 16 20 30 39 43, bonus 42
    h.state.TestedNumber = 8;
    h.Click(Button::OpenSubScreen);
    ASSERT_EQ(h.state.ScreenState, Screen::TrendGraph);
    ScreenWindow& w = h.Painted();
    // The graph runs from the selected draw to the newest, here the same one, so both dates below
    // are equal.
    EXPECT_EQ(TextsAt(w, 10, 5).back().text, "1 Draw");
    EXPECT_EQ(TextsAt(w, 140, 5).back().text, "Friday February 28, 1997");
    EXPECT_EQ(TextsAt(w, 140, 20).back().text, "Friday  February 28, 1997");
    EXPECT_EQ(TextsAt(w, 610, 5).back().text, " 8");
    // The scale has 18 pixels a step around y 212: + 1 stands at 194 and - 9 at 374.
    EXPECT_EQ(TextsAt(w, 613, 212 - 18).back().text, "+ 1");
    EXPECT_EQ(TextsAt(w, 616, 212 + 18 * 9).back().text, "- 9");
    EXPECT_EQ(PixelAt(w, 8, 217), colour::Red);  // the segment rising to (8, 215)
    EXPECT_EQ(PixelAt(w, 300, 220), colour::Blue);

    h.Click(Button::NumberDown);  // number 7 is not in the newest draw: the line sinks
    h.Painted();
    EXPECT_EQ(TextsAt(w, 610, 5).back().text, " 7");
    EXPECT_EQ(PixelAt(w, 8, 214), colour::LightGrey);
    h.Click(Button::ExitSubScreen);
    EXPECT_EQ(h.state.ScreenState, Screen::TrendGraphDate);
    EXPECT_EQ(h.state.SelectedDraw, 142);
}

}  // namespace
}  // namespace morvane
