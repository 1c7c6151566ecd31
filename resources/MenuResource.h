#pragma once
// Menu bars as data. A popup named "Help" stands at the right of its bar. An
// '&' in a text marks the letter that opens or chooses it with the Alt key.
#include <span>
#include <string_view>
#include <vector>

namespace morvane {

struct MenuItem {
    const char* text;
    int command;                  // 0 for a popup
    std::vector<MenuItem> items;  // a popup's items
    bool radio = false;           // one choice of its popup's radio items, shown checked
};

struct MenuResource {
    const char* name;
    std::vector<MenuItem> popups;
};

// What the menus show of the games: the range of the game shown, which
// "Number to Test" offers (1..numbers), and the Game menu's items, one for
// each game in the order of the games' table, as their titles read.
struct MenuGames {
    int numbers;
    std::span<const char* const> titles;
};

// The menu with this resource name ("menum", "menu0".."menu9", "menu_1".."menu_3");
// nullptr when there is none, or when `games` has no numbers or more games
// than the Game menu has commands.
const MenuResource* FindMenu(std::string_view name, const MenuGames& games);

}  // namespace morvane
