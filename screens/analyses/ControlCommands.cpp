/*
 * Turns button and menu commands into changes of the shared state and then has the screen in use
 * show them. Each handler stores its value before it refreshes, because the redraw reads the
 * state. Buttons refresh through RefreshScreen and menu choices through RefreshAfterMenu, which
 * differ only for the pattern screen: a button redraws its grid by internal command, a menu choice
 * just invalidates it.
 */
#include "screens/analyses/ControlCommands.h"

#include "analyses/Periods.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// The menu choices: the skipping table recomputes through its internal
// command, every other screen repaints.
void RefreshAfterMenu(ScreenHost& app) {
    if (app.state.ScreenState == Screen::SkippingHabit)
        app.SendInternal(Internal::RedrawSkippingTable);
    else app.ScreenInUse().InvalidateDrawingArea();
}

}  // namespace

void RefreshScreen(ScreenHost& app) {
    switch (app.state.ScreenState) {
    case Screen::Patterns: app.SendInternal(Internal::RedrawPatternGrid); break;
    case Screen::SkippingHabit: app.SendInternal(Internal::RedrawSkippingTable); break;
    default: app.ScreenInUse().InvalidateDrawingArea(); break;
    }
}

void BonusIncluded(ScreenHost& app, ScreenWindow&, int) {
    app.state.BonusMode = BonusMode::Included;
    RefreshScreen(app);
}

void BonusExcluded(ScreenHost& app, ScreenWindow&, int) {
    app.state.BonusMode = BonusMode::Excluded;
    RefreshScreen(app);
}

void NumberDown(ScreenHost& app, ScreenWindow&, int) {
    app.state.TestedNumber = app.state.history.game.NumberDown(app.state.TestedNumber);
    RefreshScreen(app);
}

void NumberUp(ScreenHost& app, ScreenWindow&, int) {
    app.state.TestedNumber = app.state.history.game.NumberUp(app.state.TestedNumber);
    RefreshScreen(app);
}

// A number past the game's range is no choice: its menu has no such item.
void ChooseTestedNumber(ScreenHost& app, ScreenWindow&, int command) {
    // Command ids run on from the base, so base + 7 means number 7 and the base itself gives 0,
    // which is rejected.
    const int number = command - Menu::TestedNumberBase;
    if (number < 1 || number > app.state.history.game.numbers) return;
    app.state.TestedNumber = number;
    RefreshAfterMenu(app);
}

void ChoosePeriod(ScreenHost& app, ScreenWindow&, int command) {
    // Makes the choice count from 1: PastTwoYears gives 1, the next id 2.
    app.state.PeriodChoice = command - Menu::PastTwoYears + 1;
    RefreshAfterMenu(app);
}

}  // namespace morvane
