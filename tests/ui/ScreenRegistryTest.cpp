// The screen registry against the resources and the program it drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScreenRegistry.h"
#include "history/Game.h"
#include "resources/DialogResource.h"
#include "resources/MenuResource.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::Harness;

// The commands of a menu resource's last popup, its Help.
std::vector<int> HelpCommands(const char* menu) {
    std::vector<int> commands;
    const MenuResource* m = FindMenu(menu, {47, GameTitles()});
    // A menu that is not found, or has no popups, gives an empty list. Holds then answers false,
    // and back() is not called on an empty vector.
    if (!m || m->popups.empty()) return commands;
    for (const MenuItem& item : m->popups.back().items) commands.push_back(item.command);
    return commands;
}

bool Holds(const std::vector<int>& commands, int command) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

TEST(ScreenRegistry, OneRowForEachScreenFoundByItsStateAndItsRenderName) {
    std::set<int> states;
    std::set<std::string> names, menus;
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        // Addresses are compared, not fields, so each lookup has to return this very row. If two
        // rows shared a state or a name, one of them would find the other and fail here.
        EXPECT_EQ(ScreenEntryOf(e.identity.state), &e);
        EXPECT_EQ(ScreenEntryNamed(e.render.name), &e);
        states.insert(static_cast<int>(e.identity.state));
        names.insert(e.render.name);
        menus.insert(e.identity.menu);
        EXPECT_NE(FindMenu(e.identity.menu, {47, GameTitles()}), nullptr) << e.identity.menu;
        EXPECT_STRNE(e.identity.caption, "");
    }
    EXPECT_EQ(ScreenEntries().size(), 13u);
    // The sets drop duplicates, so 13 entries in each beside 13 rows mean that no two rows share a
    // state, a render name or a menu.
    EXPECT_EQ(states, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(names.size(), 13u);  // render names are unique
    EXPECT_EQ(menus.size(), 13u);
    // The main menu is no row of the registry. It appears only as the parent of other rows, so
    // asking for it gives null.
    EXPECT_EQ(ScreenEntryOf(Screen::MainMenu), nullptr);
    EXPECT_EQ(ScreenEntryNamed("Frequency"), nullptr);
    EXPECT_EQ(ScreenEntryNamed(""), nullptr);
}

TEST(ScreenRegistry, TheMainMenuButtonsOpenTheTopScreensAndEachSubScreenHasOne) {
    std::set<int> buttons;
    int subScreens = 0;
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        if (e.parent == Screen::MainMenu) {
            EXPECT_GE(e.mainMenuButton.id, Button::OpenFrequencyAnalyzer);
            EXPECT_LE(e.mainMenuButton.id, Button::OpenRandomNumbers);
            // The way back from button to row is checked as well: two rows with the same button
            // could not both be found by it.
            EXPECT_EQ(ScreenEntryForButton(e.mainMenuButton.id), &e);
            buttons.insert(e.mainMenuButton.id);
            continue;
        }
        ++subScreens;
        // A sub-screen has no button on the main menu, which its row shows by an id of 0. Its
        // parent must in turn hang from the main menu, so screens nest one level deep at most.
        EXPECT_EQ(e.mainMenuButton.id, 0);
        const ScreenEntry* parent = ScreenEntryOf(e.parent);
        ASSERT_NE(parent, nullptr) << "the parent is a row";
        EXPECT_EQ(parent->parent, Screen::MainMenu) << "the parent opens from the main menu";
        EXPECT_EQ(SubScreenOf(e.parent), &e);
    }
    // Ten different buttons and three sub-screens together account for the 13 rows.
    EXPECT_EQ(buttons.size(), 10u);
    EXPECT_EQ(subScreens, 3);
    // Sub-screens carry 0 as their button id, so a lookup that merely compared ids would return
    // one of them here instead of null.
    EXPECT_EQ(ScreenEntryForButton(0), nullptr);
    EXPECT_EQ(ScreenEntryForButton(Button::ExitProgram), nullptr);
    EXPECT_EQ(SubScreenOf(Screen::MainMenu), nullptr);
    EXPECT_EQ(SubScreenOf(Screen::FrequencyAnalyzer), nullptr);
}

TEST(ScreenRegistry, EveryHelpItemIsOnItsMenuAndItsDialogExists) {
    const std::vector<int> mainMenuHelp = HelpCommands("menum");
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        EXPECT_TRUE(Holds(HelpCommands(e.identity.menu), e.help.command)) << e.help.command;
        EXPECT_NE(FindHelpDialog(e.help.dialog), nullptr) << e.help.dialog;
        // HelpDialogForCommand gets the number alone, without the row, so a command has to lead to
        // the same dialog wherever it is chosen.
        EXPECT_EQ(HelpDialogForCommand(e.help.command), e.help.dialog);
        if (e.parent == Screen::MainMenu) {
            EXPECT_TRUE(Holds(mainMenuHelp, e.mainMenuHelp.command)) << e.mainMenuHelp.command;
            EXPECT_NE(FindHelpDialog(e.mainMenuHelp.dialog), nullptr) << e.mainMenuHelp.dialog;
            EXPECT_EQ(HelpDialogForCommand(e.mainMenuHelp.command), e.mainMenuHelp.dialog);
        } else {
            // As with the button id, 0 means that the main menu's Help has no item for a
            // sub-screen.
            EXPECT_EQ(e.mainMenuHelp.command, 0);
        }
    }
}

TEST(ScreenRegistry, EveryHelpItemOfEveryMenuFindsItsDialog) {
    std::vector<const char*> menus{"menum"};
    for (const ScreenEntry& e : ScreenEntries()) menus.push_back(e.identity.menu);
    std::set<std::string> dialogs;
    int helpItems = 0;
    for (const char* menu : menus) {
        for (int command : HelpCommands(menu)) {
            SCOPED_TRACE(std::string(menu) + " " + std::to_string(command));
            // Items are counted once per menu they stand on, while the set counts a dialog once
            // however many items open it. The two totals at the end therefore need not agree.
            ++helpItems;
            std::string_view dialog;
            // A lookup that throws is recorded under its menu and command, and the loop goes on to
            // the remaining items.
            EXPECT_NO_THROW(dialog = HelpDialogForCommand(command));
            EXPECT_NE(FindHelpDialog(dialog), nullptr) << dialog;
            dialogs.insert(std::string(dialog));
        }
    }
    EXPECT_EQ(helpItems, 23);
    EXPECT_EQ(dialogs.size(), HelpDialogs().size());  // every help dialog is reached
}

TEST(ScreenRegistry, ACommandOfNoHelpItemThrows) {
    // 0 has to throw although sub-screen rows hold it as their mainMenuHelp command; a plain
    // search through the rows would match it. The casts to int give the list a single element
    // type.
    for (int command : {0, int(Menu::About), int(Menu::PastYear), int(Menu::Back100), 119, -1}) {
        EXPECT_THROW(HelpDialogForCommand(command), std::logic_error) << command;
    }
}

TEST(ScreenRegistry, EachRowMakesItsScreenWithItsStateCaptionAndMenu) {
    for (const ScreenEntry& e : ScreenEntries()) {
        SCOPED_TRACE(e.render.name);
        // Each row gets a harness of its own, so the ScreenState read below cannot be left over
        // from the screen of the row before.
        Harness h;
        const std::unique_ptr<ScreenWindow> screen = MakeScreen(*h.app, e);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->ScreenNumber(), e.identity.state);
        EXPECT_EQ(screen->Caption(), e.identity.caption);
        // Nothing is called on the application between MakeScreen and this check except getters of
        // the screen, so making the screen must be enough to set the state.
        EXPECT_EQ(h.state.ScreenState, e.identity.state);
        EXPECT_TRUE(screen->MenuItemEnabled(e.help.command));
    }
}

}  // namespace
}  // namespace morvane
