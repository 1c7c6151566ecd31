/*
 * Checks the menu and help dialog tables through their lookup functions. Items flattens a menu's
 * tree into a map from command to text, so that a test can look up a command however deeply it is
 * nested, while checks on layout and order read the tree itself through FindMenu.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "history/Game.h"
#include "resources/DialogResource.h"
#include "resources/MenuResource.h"

namespace morvane {
namespace {

// Walks depth first. An item with command 0 is left out, but its children are still visited; if a
// command occurs twice, the later text wins.
void Collect(const std::vector<MenuItem>& items, std::map<int, std::string>& out) {
    for (const MenuItem& i : items) {
        if (i.command) out[i.command] = i.text;
        Collect(i.items, out);
    }
}

// An unknown menu gives an empty map, so a following at() throws instead of a null pointer being
// read.
std::map<int, std::string> Items(const char* menu) {
    std::map<int, std::string> out;
    const MenuResource* m = FindMenu(menu, {47, GameTitles()});
    if (m) Collect(m->popups, out);
    return out;
}

TEST(Menus, NumberToTestLinesUpFortySevenNumbers) {
    const auto items = Items("menu2");
    for (int n = 1; n <= 47; ++n) ASSERT_TRUE(items.count(600 + n)) << n;
    EXPECT_EQ(items.at(601), "1");
    EXPECT_EQ(items.at(608), "  8");
    EXPECT_EQ(items.at(609), "  9");
    EXPECT_EQ(items.at(647), "47");
    const MenuItem& popup = FindMenu("menu2", {47, GameTitles()})->popups[0];
    // The numbers stand seven to a row: 47 = 6 * 7 + 5, so the seventh row holds five.
    ASSERT_EQ(popup.items.size(), 7u);
    EXPECT_STREQ(popup.items[1].text, "   8    9  10  11  12  13  14");
    EXPECT_EQ(popup.items[6].items.size(), 5u);
}

TEST(Menus, TimePeriodWordingAndSinceDayOne) {
    EXPECT_EQ(Items("menu1").at(102), "Past 1 Year");
    EXPECT_EQ(Items("menu3").at(102), "Past Year");
    EXPECT_EQ(Items("menu9").at(106), "Since Day One");
    EXPECT_EQ(Items("menu1").count(106), 0u);
    EXPECT_EQ(Items("menu5").at(304), "1000 Draws");
    EXPECT_EQ(Items("menu8").at(401), "  100 Draws");
}

TEST(Menus, EveryScreensMenuEndsInAHelpMenu) {
    int helpItems = 0;
    for (const char* name : {"menum", "menu0", "menu1", "menu2", "menu3", "menu4", "menu5", "menu6",
                             "menu7", "menu8", "menu9", "menu_1", "menu_2", "menu_3"}) {
        ASSERT_NE(FindMenu(name, {47, GameTitles()}), nullptr) << name;
        const MenuItem& help = FindMenu(name, {47, GameTitles()})->popups.back();
        EXPECT_STREQ(help.text, "Help") << name;
        for (const MenuItem& item : help.items) {
            ++helpItems;
            EXPECT_NE(item.command, 0) << name;
        }
    }
    EXPECT_EQ(helpItems, 23);
    EXPECT_EQ(FindMenu("menu_4", {47, GameTitles()}), nullptr);
}

TEST(HelpDialogs, SixteenFoundWithoutRegardToCase) {
    EXPECT_EQ(HelpDialogs().size(), 16u);
    // Comparing addresses also fails when two dialogs share a name, since the lookup returns just
    // one.
    for (const DialogResource& d : HelpDialogs()) EXPECT_EQ(FindHelpDialog(d.name), &d) << d.name;
    EXPECT_NE(FindHelpDialog("dialog_5A"), nullptr);
    EXPECT_EQ(FindHelpDialog("DIALOG_10"), nullptr);
}

}  // namespace
}  // namespace morvane
