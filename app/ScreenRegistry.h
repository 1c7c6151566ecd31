#pragma once
// Every screen the program has, one row a screen: what opens it (its main
// menu button, caption and place included), what it is called, its menu and
// help, the analysis of the report table it shows, how `render` names it and
// what it offers there, and how it is made. The main menu's buttons, the
// command table, the screen factory, the help, `render` and its start-up
// steps all read this table.
#include <QPoint>
#include <memory>
#include <span>
#include <string_view>

#include "framework/ScreenWindow.h"
#include "render/RenderRequest.h"
#include "resources/CommandIds.h"

namespace morvane {

class ScreenHost;

// A help item of a menu and the dialog it opens.
struct HelpItem {
    int command = 0;  // 0: none
    const char* dialog = "";
};

struct ScreenEntry {
    ScreenIdentity identity;
    ButtonLayout mainMenuButton{};     // the main menu's button that opens it; id 0 for a sub-screen
    Screen parent = Screen::MainMenu;  // the screen a sub-screen opens over
    HelpItem help;                     // the help item of its own menu
    HelpItem mainMenuHelp;             // its item in the main menu's Help, where it has one
    // The name of the report table's row of the analysis it shows, or
    // nullptr, and what `render` names it and offers: a row gives the name,
    // and both are taken from the table of render's screens (RenderScreens()).
    const char* analysis = nullptr;
    RenderedScreen render;             // offers.withoutDraws: it opens on a game with no draws yet
    std::unique_ptr<ScreenWindow> (*make)(ScreenHost&, const ScreenIdentity&);
    // Where a click picks `number` on a screen that picks its number with
    // the mouse, of a game of `numbers` numbers; nullptr: the Number to Test
    // menu picks it. `render` chooses a number as a user would.
    QPoint (*numberClick)(int numbers, int number) = nullptr;
};

std::span<const ScreenEntry> ScreenEntries();
const ScreenEntry* ScreenEntryOf(Screen screen);
const ScreenEntry* ScreenEntryForButton(int mainMenuButton);
const ScreenEntry* ScreenEntryNamed(std::string_view renderName);
// The sub-screen that opens over `owner`, or nullptr.
const ScreenEntry* SubScreenOf(Screen owner);
// Whether `screen` opens over another screen rather than from the main menu.
bool IsSubScreen(Screen screen);
// Whether `id` is a main menu button that opens a screen.
bool IsMainMenuButton(int id);
// Whether `command` is a help item of some screen's menu or of the main menu's Help.
bool IsHelpCommand(int command);

// Makes the screen of `entry` in `app`.
std::unique_ptr<ScreenWindow> MakeScreen(ScreenHost& app, const ScreenEntry& entry);

// The help dialog's resource name of a help command of any menu; a command
// that no screen's help holds is a fault of the program and throws
// std::logic_error.
std::string_view HelpDialogForCommand(int command);

}  // namespace morvane
