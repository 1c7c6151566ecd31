// Thousands of random button clicks, menu commands and mouse clicks through
// the command table, on whatever screens the program opens. After each step
// the screen state must name the screen shown and every selection must be in
// its range.
#include <gtest/gtest.h>

#include <random>

#include "analyses/PatternGrid.h"
#include "analyses/screens/ConjunctionAnalyzerScreen.h"
#include "app/MainMenuWindow.h"
#include "entry/screens/DrawEntryScreen.h"
#include "framework/MainFrame.h"
#include "history/DateTexts.h"
#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

using testing::Harness;

void CheckInvariants(Harness& h, int step, int selectionUnderSubScreen) {
    SCOPED_TRACE("step " + std::to_string(step));
    const auto& stack = h.app->Frame().Stack();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(h.state.ScreenState, stack.back()->ScreenNumber());
    EXPECT_EQ(stack.front()->ScreenNumber(), Screen::MainMenu);
    EXPECT_TRUE(h.state.BonusMode == 7 || h.state.BonusMode == 8);
    EXPECT_GE(h.state.PeriodChoice, 1);
    EXPECT_LE(h.state.PeriodChoice, 6);
    EXPECT_GE(h.state.TestedNumber, 1);
    EXPECT_LE(h.state.TestedNumber, 47);
    const int s = h.state.ScreenState;
    if (s == Screen::FrequencyChartDate || s == Screen::TrendGraphDate ||
        s == Screen::FrequencyChart || s == Screen::TrendGraph) {
        EXPECT_GE(h.state.SelectedDraw, 0);
        EXPECT_LT(h.state.SelectedDraw, h.state.SelectionLimit);
    }
    if (s == Screen::FrequencyChartDate || s == Screen::TrendGraphDate) {
        EXPECT_EQ(h.state.SelectionLimit, h.state.history.TotalDraws);
    }
    // The date texts always describe the selected draw, and a sub-screen
    // sees the selection its date screen had.
    if (s == Screen::FrequencyChartDate || s == Screen::EntryDate || s == Screen::TrendGraphDate ||
        s >= Screen::FrequencyChart) {
        EXPECT_EQ(h.state.DateText, DateText(DrawDate(h.state.SelectedDraw)));
        EXPECT_EQ(h.state.DateCountText, DateCountText(h.state.DateText, h.state.SelectedDraw));
    }
    if (s >= Screen::FrequencyChart) {
        EXPECT_EQ(h.state.SelectedDraw, selectionUnderSubScreen);
    }
    if (s == Screen::EntryDate || s == Screen::DrawEntry) {
        EXPECT_GE(h.state.EntryRow, 1);
        EXPECT_LE(h.state.EntryRow, 105);
        EXPECT_EQ(h.state.SelectedDraw, h.state.EntryTotal - 105 + h.state.EntryRow);
    }
    const auto& set = h.state.RandomSet;
    for (int i = 0; i < 7; ++i) {
        EXPECT_GE(set[i], 1);
        EXPECT_LE(set[i], 47);
        for (int k = 0; k < i; ++k) EXPECT_NE(set[i], set[k]);
    }
    if (s ==
        Screen::DrawEntry) {  // the entry keeps its numbers distinct, ascending, the bonus apart
        const auto& entry = dynamic_cast<DrawEntryScreen&>(*stack.back()).Entry();
        const Draw& d = entry.EntryDraw;
        for (int p = 2; p <= 7; ++p) EXPECT_TRUE(d[p] == 0 ? d[p - 1] == 0 : d[p - 1] < d[p]) << p;
        for (int p = 1; p <= 7; ++p) EXPECT_TRUE(d[8] == 0 || d[p] != d[8]);
        EXPECT_EQ(entry.EntryInvalid, EntryIsInvalid(d) ? 1 : 0);
    }
    EXPECT_EQ(CheckHistoryConsistent(h.state.history), "");
    EXPECT_EQ(ValidateArchive(h.state.history.DrawArchive), "");
    // Menus of the main window are greyed exactly while a screen is open.
    EXPECT_EQ(h.app->MainMenu().MenuItemEnabled(Menu::About), s == Screen::MainMenu);

    // A screen that shows the tested number shows the current one whenever it
    // has drawn since the last step.
    ScreenWindow& top = h.Top();
    if (s == Screen::ConjunctionAnalyzer) {
        const int pick = static_cast<ConjunctionAnalyzerScreen&>(top).PickX();
        EXPECT_TRUE(pick >= 650 || (pick >= 55 && pick <= 618)) << pick;
    }
    const struct {
        int state, x, y;
        std::string text;
    } shown[] = {{Screen::RegressionAnalyzer, 610, 3, FormatNumber(h.state.TestedNumber, 2)},
                 {Screen::ConjunctionAnalyzer, 480, 5, FormatNumber(h.state.TestedNumber, 2)},
                 {Screen::Patterns, 604, 5, IndicatedNumberText(h.state.TestedNumber)}};
    for (const auto& f : shown) {
        if (f.state != s) continue;
        if (const TextRecord* t = testing::LastTextAt(top.TextLog(), f.x, f.y)) {
            EXPECT_EQ(t->text, f.text);
        }
    }
    top.TextLog().clear();
}

TEST(RandomUse, EveryStepLeavesAConsistentProgram) {
    Harness h;
    std::mt19937 rng(20261221);
    auto pick = [&rng](auto n) { return std::uniform_int_distribution<decltype(n)>(0, n - 1)(rng); };
    std::array<int, 12> opened{};
    std::array<int, 14> visited{};
    int selectionUnderSubScreen = -1;
    for (int step = 0; step < 6000; ++step) {
        const auto& stack = h.app->Frame().Stack();
        ScreenWindow& top = *stack.back();
        switch (pick(10)) {
        case 0: case 1: case 2: case 3: {  // a button of the screen in use
            const auto ids = top.ButtonIds();
            if (!ids.empty()) h.Click(top, ids[pick(ids.size())]);
            break;
        }
        case 4: {  // a button of a covered window: it must change nothing visible
            ScreenWindow& covered = *stack[pick(stack.size())];
            const auto ids = covered.ButtonIds();
            if (!ids.empty()) h.Click(covered, ids[pick(ids.size())]);
            break;
        }
        case 5: case 6: {  // a menu command of the screen in use
            const auto commands = top.MenuCommands();
            if (!commands.empty()) h.Menu(commands[pick(commands.size())]);
            break;
        }
        case 7: {  // a click on the entry grid, where most clicks change something
            const auto button = pick(4) == 0 ? MouseButton::Right : MouseButton::Left;
            h.app->Mouse(top, button, 41 + pick(285), 141 + pick(272));
            break;
        }
        default: {  // a mouse click anywhere in the client area
            const auto button = pick(4) == 0 ? MouseButton::Right : MouseButton::Left;
            h.app->Mouse(top, button, pick(ScreenWindow::kWidth), pick(ScreenWindow::kHeight));
            break;
        }
        }
        h.Top().FlushPaint();
        if (h.state.ScreenState < 11) selectionUnderSubScreen = h.state.SelectedDraw;
        CheckInvariants(h, step, selectionUnderSubScreen);
        ++visited[h.state.ScreenState];
        if (::testing::Test::HasFailure()) return;
        ++opened[std::min<std::size_t>(h.app->Frame().Stack().size(), 11)];
    }
    // The walk really left the main menu.
    EXPECT_GT(opened[2], 0);
    for (int screen = 1; screen <= 13; ++screen) EXPECT_GT(visited[screen], 0) << "screen " << screen;
    // Some saves went through, and the data folder holds what memory holds.
    const LoadedHistory file = ReadHistoryDatabase(h.state.HistoryFile);
    ASSERT_EQ(file.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(file.history.DrawArchive, h.state.history.DrawArchive);
}

}  // namespace
}  // namespace morvane
