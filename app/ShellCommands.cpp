#include "app/ShellCommands.h"

#include <array>

#include "app/MainMenuWindow.h"
#include "app/ScreenFactory.h"
#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "resources/CommandIds.h"
#include "resources/DialogResource.h"

namespace morvane {
namespace {

constexpr std::array<int, 11> kMainMenuItems{Menu::About,
                                             Menu::FrequencyAnalyzerHelp,
                                             Menu::RegressionAnalyzerHelp,
                                             Menu::ConjunctionAnalyzerHelp,
                                             Menu::OverdueChartHelp,
                                             Menu::FrequencyChartHelp,
                                             Menu::PatternsHelp,
                                             Menu::EntryHelp,
                                             Menu::ArchivesHelp,
                                             Menu::SkippingHabitHelp,
                                             Menu::RandomNumbersHelp};
constexpr std::array<int, 8> kNavigationItems{Menu::Back100,    Menu::Back200,    Menu::Back500,
                                              Menu::Back1000,   Menu::Forward100, Menu::Forward200,
                                              Menu::Forward500, Menu::Forward1000};

void EnableItems(ScreenWindow& window, std::span<const int> items, bool enabled) {
    for (int item : items) window.EnableMenuItem(item, enabled);
}

// The sub-screen each date-selection screen opens, with the help item it greys.
struct SubScreen {
    int owner, state, helpItem;
    bool greysNavigation;
    const char* caption;
};
constexpr std::array<SubScreen, 3> kSubScreens{{
    {Screen::FrequencyChartDate, Screen::FrequencyChart, Menu::FrequencyChartDateHelp, true,
     "Frequency Chart"},
    {Screen::EntryDate, Screen::DrawEntry, Menu::EntryDateHelp, false, "Enter New Data"},
    {Screen::TrendGraphDate, Screen::TrendGraph, Menu::TrendGraphDateHelp, true, "Trend Graph"},
}};

}  // namespace

void GreyMainMenuItems(ScreenHost& app) { EnableItems(app.MainMenu(), kMainMenuItems, false); }
void EnableMainMenuItems(ScreenHost& app) { EnableItems(app.MainMenu(), kMainMenuItems, true); }

void OpenScreenFromMainMenu(ScreenHost& app, ScreenWindow&, int id) {
    if (app.state.ScreenState != Screen::MainMenu) return;
    const MainMenuScreen* entry = MainMenuScreenForId(id);
    if (!entry) return;
    const int before = app.state.ScreenState;
    GreyMainMenuItems(app);
    auto screen = MakeScreen(app, entry->state, entry->caption);
    if (!screen) {  // a screen this build does not have: the button does nothing
        EnableMainMenuItems(app);
        app.state.ScreenState = before;
        return;
    }
    app.Open(std::move(screen));
}

void ExitProgram(ScreenHost& app, ScreenWindow&, int) {
    if (app.state.ScreenState == Screen::MainMenu) app.Frame().close();
}

void ShowAbout(ScreenHost& app, ScreenWindow& window, int) { app.dialogs.RunModal(AboutDialog(), &window); }

void ShowHelp(ScreenHost& app, ScreenWindow& window, int command) {
    if (const DialogResource* dialog = FindHelpDialog(HelpDialogForCommand(command)))
        app.dialogs.RunModal(*dialog, &window);
}

void ExitToMainMenu(ScreenHost& app, ScreenWindow& window, int) {
    if (app.state.ScreenState >= Screen::FrequencyChart) return;
    EnableMainMenuItems(app);
    app.state.ScreenState = Screen::MainMenu;
    app.Close(window);
}

void ExitSubScreen(ScreenHost& app, ScreenWindow& window, int) {
    ScreenWindow* owner = nullptr;
    const auto& stack = app.Frame().Stack();
    for (std::size_t i = 1; i < stack.size(); ++i)
        if (stack[i] == &window) owner = stack[i - 1];
    if (!owner) return;
    EnableItems(*owner, kNavigationItems, true);
    for (const SubScreen& s : kSubScreens) {
        if (s.state != app.state.ScreenState) continue;
        app.state.ScreenState = s.owner;
        owner->EnableMenuItem(s.helpItem, true);
    }
    app.Close(window);
}

void OpenSubScreen(ScreenHost& app, ScreenWindow& window, int) {
    if (app.state.ScreenState >= Screen::FrequencyChart) return;
    for (const SubScreen& s : kSubScreens) {
        if (s.owner != app.state.ScreenState) continue;
        auto screen = MakeScreen(app, s.state, s.caption);
        if (!screen) {  // not in this build
            app.state.ScreenState = s.owner;
            return;
        }
        window.EnableMenuItem(s.helpItem, false);
        if (s.greysNavigation) EnableItems(window, kNavigationItems, false);
        app.Open(std::move(screen));
        return;
    }
}

}  // namespace morvane
