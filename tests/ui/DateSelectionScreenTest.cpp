/*
 * Checks the three date selection screens, where a draw is picked by calendar, buttons and menu
 * items, from the opening click to the return from a sub-screen. Each test builds a fresh Harness,
 * sends clicks or menu commands, and compares the shared state (SelectedDraw, DateText,
 * ScreenState) with what the window drew, read from its text log and its pixels. Painted() follows
 * the opening of a screen; later checks mostly use Top(), so that a click must have drawn its own
 * result. Draws count from 0, one week apart: of the 143 at the start, draw 0 is June 10, 1994 and
 * draw 142 is February 28, 1997.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenRegistry.h"
#include "history/Game.h"
#include "screens/history/NavigationCommands.h"
#include "resources/CommandIds.h"
#include "resources/MenuResource.h"
#include "screens/history/NavigationCommands.h"
#include "support/Harness.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::Harness;
using testing::PixelAt;
using testing::TextsEqual;

// The left edge of the frame of calendar cell (row, column), both 1-based.
Rgb CellFrame(const ScreenWindow& w, int row, int column) {
    // Cell (5, 6) gives x = 40 * 6 - 15 = 225 and y = 36 * 5 + 68 = 248. Columns run from Sunday
    // as 1, so the Friday draws fall in column 6.
    return PixelAt(w, 40 * column - 15, 36 * row + 68);
}

// Searches the whole log, so a hit shows that the text was drawn at exactly this spot at some
// time, not that it is still visible.
bool Logged(ScreenWindow& w, const std::string& text, int x, int y) {
    for (const TextRecord& r : TextsEqual(w.TextLog(), text))
        if (r.x == x && r.y == y) return true;
    return false;
}

TEST(DateSelection, OpeningEachScreenResetsTheSelection) {
    struct Case { int button; Screen state; int selected; const char* dateText; int row, column; };
    // February 1997 begins on a Saturday, which alone fills row 1, so the 28th falls in row 5.
    // June 1994 begins on a Wednesday, so the 10th falls in row 2.
    const Case cases[] = {
        {Button::OpenFrequencyChartDate, Screen::FrequencyChartDate, 142,
         "Friday February 28, 1997", 5, 6},
        {Button::OpenEntryDate, Screen::EntryDate, 142, "Friday February 28, 1997", 5, 6},
        {Button::OpenTrendGraphDate, Screen::TrendGraphDate, 0, "Friday June 10, 1994", 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        Harness h;
        h.state.SelectedDraw = 77;  // left from an earlier visit
        h.Click(c.button);
        ScreenWindow& w = h.Painted();
        EXPECT_EQ(h.state.ScreenState, c.state);
        // The chart and entry screens start on the last draw, the trend graph on the first.
        // Neither value is 77, so a selection that survived from before would show up here.
        EXPECT_EQ(h.state.SelectedDraw, c.selected);
        EXPECT_EQ(h.state.DateText, c.dateText);
        EXPECT_EQ(CellFrame(w, c.row, c.column), colour::Red);
        EXPECT_EQ(CellFrame(w, c.row, c.column - 1), colour::LightGrey);
    }
}

TEST(DateSelection, PanelShowsTheDrawAndItsNumbers) {
    Harness h;
    h.Click(Button::OpenFrequencyChartDate);
    ScreenWindow& w = h.Painted();
    // Draw 142: 8 9 16 20 30 39 43, bonus 42.
    const char* numbers[] = {"  8 ", "  9 ", " 16 ", " 20 ", " 30 ", " 39 ", " 43 "};
    // The seven numbers stand 38 pixels apart, from x = 327 for j = 1 to x = 555 for j = 7. The
    // ASSERT also guards the next line, since back() on an empty result would be undefined.
    for (int j = 1; j <= 7; ++j) {
        ASSERT_TRUE(Logged(w, numbers[j - 1], 38 * j + 289, 168)) << j;
        EXPECT_EQ(TextsEqual(w.TextLog(), numbers[j - 1]).back().colour, colour::Blue);
    }
    // The bonus has its own position: the formula of the loop would give 593 for an eighth number,
    // not 595.
    ASSERT_TRUE(Logged(w, " 42 ", 595, 168));
    EXPECT_EQ(TextsEqual(w.TextLog(), " 42 ").back().colour, colour::Yellow);
    EXPECT_TRUE(Logged(w, "             Friday February 28, 1997             ", 320, 96));
    EXPECT_TRUE(Logged(w, "        February  1997        ", 82, 24));
    EXPECT_TRUE(Logged(w, "Select End-Date for the Chart using Calendar", 330, 276));
    // The count runs from draw 0 up to and including the selected one, hence 143 for draw 142.
    EXPECT_EQ(h.state.DateCountText, "Friday February 28, 1997      (143 Draws)");
}

TEST(DateSelection, EntryScreenStepsToTheBlankNextDraw) {
    Harness h;
    h.Click(Button::OpenEntryDate);
    h.Painted();
    h.Click(Button::DrawAhead);  // "1 Draw Ahead": row 105
    // Top() is used without another Painted(), so the new numbers and the moved frame must come
    // from the click itself.
    ScreenWindow& w = h.Top();
    EXPECT_EQ(h.state.EntryRow, 105);
    EXPECT_EQ(h.state.SelectedDraw, 143);
    EXPECT_EQ(h.state.DateText, "Friday March  7, 1997");
    // The draw after the last has no numbers yet; it is shown as zeros, though its date is already
    // worked out as one week after draw 142.
    for (int j = 1; j <= 7; ++j) EXPECT_TRUE(Logged(w, "  0 ", 38 * j + 289, 168)) << j;
    EXPECT_TRUE(Logged(w, "  0 ", 595, 168));
    EXPECT_EQ(CellFrame(w, 2, 6), colour::Red);
    EXPECT_EQ(CellFrame(w, 5, 6), colour::LightGrey);  // the earlier frame was erased
    h.Click(Button::DrawAhead);                        // already at the end
    EXPECT_EQ(h.state.EntryRow, 105);
    // This screen has no button to jump to the first draw, so the lookup by id gives nullptr.
    EXPECT_EQ(h.Top().Button(Button::FirstDraw), nullptr);
}

TEST(DateSelection, NavigationRedrawsAtOnceAlsoAtAnEnd) {
    Harness h;
    h.Click(Button::OpenTrendGraphDate);
    h.Painted();
    // Counted after the first paint, so that only what the next click draws can raise the number.
    const std::size_t before = TextsEqual(h.Top().TextLog(), "               Friday June 10, 1994               ").size();
    h.Click(Button::DrawBack);  // "1 Draw Back" at draw 0
    EXPECT_EQ(h.state.SelectedDraw, 0);
    // The selection cannot go below 0, yet the date is drawn exactly once more: a step that moves
    // nothing still redraws.
    EXPECT_EQ(TextsEqual(h.Top().TextLog(), "               Friday June 10, 1994               ").size(),
              before + 1);
    h.Menu(Menu::Forward1000);  // Go Forward 1000 Draws
    // A step past the end stops at the last draw: 0 + 1000 becomes 142.
    EXPECT_EQ(h.state.SelectedDraw, 142);
    EXPECT_EQ(CellFrame(h.Top(), 5, 6), colour::Red);
    EXPECT_EQ(CellFrame(h.Top(), 2, 6), colour::LightGrey);
    h.Menu(Menu::Back100);  // Go Back 100 Draws
    EXPECT_EQ(h.state.SelectedDraw, 42);
    // The date is padded to 29 characters, so the count always starts at the same place. Draw 142
    // - 100 = 42 is the 43rd draw.
    EXPECT_EQ(h.state.DateCountText.substr(29), " (43 Draws)");
}

// On the longest history the calendar dates, each item of Go Back and Go
// Forward moves the selection by the draws its caption names.
TEST(DateSelection, GoBackAndGoForwardMoveByTheDrawsTheirItemsName) {
    // The entry screen is left out because it has no Go Back and Go Forward items.
    for (int button : {Button::OpenFrequencyChartDate, Button::OpenTrendGraphDate}) {
        SCOPED_TRACE("button " + std::to_string(button));
        Harness h;
        h.state.history = testing::MadeUpHistory(4679);
        h.Click(button);
        h.Painted();
        // ScreenState picks the registry entry, so the lookup must come after the click that
        // opened the screen.
        const MenuResource* menu = FindMenu(ScreenEntryOf(h.state.ScreenState)->identity.menu, {47, GameTitles()});
        ASSERT_NE(menu, nullptr);
        int items = 0;
        for (const MenuItem& popup : menu->popups) {
            const std::string name = popup.text;
            if (name != "Go Back" && name != "Go Forward") continue;
            const int sign = name == "Go Back" ? -1 : 1;
            for (const MenuItem& item : popup.items) {
                SCOPED_TRACE(name + " " + item.text);
                // stoi skips the leading blanks and stops at the first character that is no digit,
                // so "  200 Draws" gives 200.
                const int step = std::stoi(item.text);  // "  200 Draws"
                // Set again for each item, so the steps do not add up. Draw 2000 is far enough
                // from both ends of 0 to 4678 that even 1000 draws either way are not cut short.
                h.state.SelectedDraw = 2000;
                h.Menu(item.command);
                EXPECT_EQ(h.state.SelectedDraw, 2000 + sign * step);
                ++items;
            }
        }
        // Without this count the test would also pass if no popup matched the two names.
        EXPECT_EQ(items, 8);
    }
}

TEST(DateSelection, SubScreenGreysTheHelpAndNavigationItemsUntilItsExit) {
    struct Case { int button, helpItem; bool hasNavigation; };
    const Case cases[] = {{Button::OpenFrequencyChartDate, Menu::FrequencyChartDateHelp, true},
                          {Button::OpenEntryDate, Menu::EntryDateHelp, false},
                          {Button::OpenTrendGraphDate, Menu::TrendGraphDateHelp, true}};
    // The command ids of the eight Go Back and Go Forward items.
    const int navigation[] = {301, 302, 303, 304, 401, 402, 403, 404};
    for (const Case& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        Harness h;
        h.Click(c.button);
        ScreenWindow& dateScreen = h.Painted();
        for (int item : navigation) EXPECT_EQ(dateScreen.HasMenuItem(item), c.hasNavigation) << item;
        h.Click(Button::OpenSubScreen);
        // One check serves the three sub-screens; it relies on them standing at or after
        // FrequencyChart in the order of Screen.
        ASSERT_GE(h.state.ScreenState, Screen::FrequencyChart);
        EXPECT_FALSE(dateScreen.MenuItemEnabled(c.helpItem));
        if (c.hasNavigation) {
            for (int item : navigation) EXPECT_FALSE(dateScreen.MenuItemEnabled(item)) << item;
        }
        h.Click(Button::ExitSubScreen);
        // Comparing addresses shows that the same window is on top again, so the items checked
        // below are those that were greyed above.
        ASSERT_EQ(&h.Top(), &dateScreen);
        EXPECT_TRUE(dateScreen.MenuItemEnabled(c.helpItem));
        if (c.hasNavigation) {
            for (int item : navigation) EXPECT_TRUE(dateScreen.MenuItemEnabled(item)) << item;
        }
    }
}

TEST(DateSelection, SubScreenFreezesTheSelectionAndItsExitRestoresIt) {
    for (int button : {Button::OpenFrequencyChartDate, Button::OpenTrendGraphDate}) {
        SCOPED_TRACE("button " + std::to_string(button));
        Harness h;
        h.Click(button);
        h.Painted();
        h.Click(Button::EightAhead);  // "8 Draws Ahead"
        // Read back rather than written as a number, because the two screens open at opposite
        // ends. The step ahead takes the trend graph away from draw 0, where the final DrawBack
        // could not lower the selection.
        const int selected = h.state.SelectedDraw;
        ScreenWindow& dateScreen = h.Top();
        h.Click(Button::OpenSubScreen);
        ASSERT_GE(h.state.ScreenState, Screen::FrequencyChart);
        h.Painted();
        // A deep copy, so that drawing on the window later cannot alter the picture it is compared
        // with.
        const QImage surface = dateScreen.Surface().copy();
        const std::size_t texts = dateScreen.TextLog().size();
        for (int id : {Button::DrawBack, Button::DrawAhead, Button::EightBack, Button::EightAhead,
                       Button::FirstDraw, Button::LastDraw})
            h.Click(dateScreen, id);
        // The menu items are greyed; the handler itself ignores them too.
        for (int command : {301, 302, 303, 304, 401, 402, 403, 404}) NavigateDraws(*h.app, dateScreen, command);
        // The state, the text log and the pixels are compared separately: a redraw with the same
        // content would leave the picture equal but lengthen the log.
        EXPECT_EQ(h.state.SelectedDraw, selected);
        EXPECT_EQ(dateScreen.TextLog().size(), texts);
        EXPECT_EQ(dateScreen.Surface(), surface);
        EXPECT_FALSE(dateScreen.MenuItemEnabled(301));
        h.Click(Button::ExitSubScreen);
        EXPECT_EQ(&h.Top(), &dateScreen);
        EXPECT_EQ(h.state.SelectedDraw, selected);
        EXPECT_TRUE(dateScreen.MenuItemEnabled(301));
        h.Click(Button::DrawBack);
        EXPECT_EQ(h.state.SelectedDraw, selected - 1);
    }
}

}  // namespace
}  // namespace morvane
