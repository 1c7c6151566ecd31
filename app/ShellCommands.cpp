/*
 * Carries out the commands that move between the main menu, a screen and its sub-screen, and shows
 * the help and About dialogs. ScreenState decides which moves may happen: opening a screen needs
 * the main menu, and ExitToMainMenu and OpenSubScreen do nothing on a sub-screen. Each opener
 * greys menu items that the matching exit enables again. Both exits set the state and the menus
 * right before they close the window.
 */
#include "app/ShellCommands.h"

#include <QPushButton>
#include <array>
#include <stdexcept>
#include <string>

#include "app/MainMenuWindow.h"
#include "app/ScreenRegistry.h"
#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/TranslatedDialogs.h"
#include "history/DrawCalendar.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "resources/CommandIds.h"
#include "resources/DialogResource.h"

namespace morvane {
namespace {

constexpr std::array<int, 8> kNavigationItems{Menu::Back100,    Menu::Back200,    Menu::Back500,
                                              Menu::Back1000,   Menu::Forward100, Menu::Forward200,
                                              Menu::Forward500, Menu::Forward1000};

void EnableItems(ScreenWindow& window, std::span<const int> items, bool enabled) {
    for (int item : items) window.EnableMenuItem(item, enabled);
}

// About and every screen's item of the main menu's Help, greyed while a
// screen is open.
void EnableMainMenu(ScreenHost& app, bool enabled) {
    ScreenWindow& menu = app.MainMenu();
    menu.EnableMenuItem(Menu::About, enabled);
    for (const ScreenEntry& e : ScreenEntries())
        if (e.mainMenuHelp.command != 0) menu.EnableMenuItem(e.mainMenuHelp.command, enabled);
}

}  // namespace

// Date(0) is the date of the game's first draw, and the text reads weekday, month name, day, year.
HelpGame HelpGameOf(GameId id) {
    const GameCalendar& calendar = GameCalendar::Of(id);
    const CalendarDate first = calendar.Date(0);
    return {calendar.game().title,
            std::string(DayNames[WeekdayOfDayNumber(calendar.FirstDay())]) + " " + MonthNames[first.month] + " " +
                std::to_string(first.day) + ", " + std::to_string(first.year),
            calendar.game().drawn};
}

void GreyMainMenuItems(ScreenHost& app) { EnableMainMenu(app, false); }
void EnableMainMenuItems(ScreenHost& app) { EnableMainMenu(app, true); }

// Acts only while the state is MainMenu. An id that opens no screen returns before the menus are
// greyed, since no exit would follow to enable them again.
void OpenScreenFromMainMenu(ScreenHost& app, ScreenWindow&, int id) {
    if (app.state.ScreenState != Screen::MainMenu) return;
    const ScreenEntry* entry = ScreenEntryForButton(id);
    if (!entry) return;
    GreyMainMenuItems(app);
    app.Open(MakeScreen(app, *entry));
}

void ExitProgram(ScreenHost& app, ScreenWindow&, int) {
    if (app.state.ScreenState == Screen::MainMenu) app.Frame().close();
}

// Any outcome but Stay lets the program close, and the answer comes from the screen in use.
bool ConfirmClose(ScreenHost& app) { return app.ScreenInUse().ConfirmLeave() != LeaveOutcome::Stay; }

void ShowAbout(ScreenHost& app, ScreenWindow& window, int) {
    app.dialogs.RunModal(TranslatedDialog(AboutDialog()), &window);
}

void ShowHelp(ScreenHost& app, ScreenWindow& window, int command) {
    const std::string_view name = HelpDialogForCommand(command);
    const GameId game = app.state.history.gameId;
    const std::optional<DialogResource> dialog =
        HelpDialogShown(name, HelpGameOf(game), GameCalendar::Of(game).Date(0));
    if (!dialog) throw std::logic_error("no help dialog resource named " + std::string(name));
    app.dialogs.RunModal(*dialog, &window);
}

// The keyboard goes back to the main menu button that opened the screen.
void ExitToMainMenu(ScreenHost& app, ScreenWindow& window, int) {
    // A sub-screen goes back through ExitSubScreen to its owner, not to the main menu.
    if (IsSubScreen(app.state.ScreenState)) return;
    // Looked up before ScreenState is overwritten below; the entry belongs to the registry's
    // table, so it can still be read after the window has closed.
    const ScreenEntry* closing = ScreenEntryOf(app.state.ScreenState);
    EnableMainMenuItems(app);
    // Draws entered on the way may be the game's first: its analyses open then.
    dynamic_cast<MainMenuWindow&>(app.MainMenu()).ShowWhetherItHasDraws();
    app.state.ScreenState = Screen::MainMenu;
    app.Close(window);
    if (closing)
        if (QPushButton* opener = app.MainMenu().Button(closing->mainMenuButton.id)) opener->setFocus();
}

void ExitSubScreen(ScreenHost& app, ScreenWindow& window, int) {
    ScreenWindow* owner = nullptr;
    const auto& stack = app.Frame().Stack();
    // The owner is the window directly below this one in the frame's stack; the search starts at 1
    // because the bottom window has none below it.
    for (std::size_t i = 1; i < stack.size(); ++i)
        if (stack[i] == &window) owner = stack[i - 1];
    if (!owner) return;
    EnableItems(*owner, kNavigationItems, true);
    // ScreenState goes back to the parent, for instance from TrendGraph to TrendGraphDate, and the
    // owner's own help item, greyed by OpenSubScreen, is enabled again.
    if (const ScreenEntry* sub = ScreenEntryOf(app.state.ScreenState);
        sub && sub->parent != Screen::MainMenu) {
        app.state.ScreenState = sub->parent;
        owner->EnableMenuItem(ScreenEntryOf(sub->parent)->help.command, true);
    }
    app.Close(window);
}

// The owner's help item and its Go Back and Go Forward menus stay greyed
// while the sub-screen is open.
void OpenSubScreen(ScreenHost& app, ScreenWindow& window, int) {
    if (IsSubScreen(app.state.ScreenState)) return;
    const ScreenEntry* owner = ScreenEntryOf(app.state.ScreenState);
    const ScreenEntry* sub = SubScreenOf(app.state.ScreenState);
    // Tested before the menus are greyed, so a screen without a sub-screen keeps its items
    // enabled.
    if (!owner || !sub) return;
    window.EnableMenuItem(owner->help.command, false);
    EnableItems(window, kNavigationItems, false);
    app.Open(MakeScreen(app, *sub));
}

}  // namespace morvane
