#pragma once
// Menu bars as data. A popup named "Help" stands at the right of its bar.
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

// The menu with this resource name ("menum", "menu0".."menu9", "menu_1".."menu_3");
// nullptr when there is none. Its "Number to Test" offers 1..numbers
// (kMenuMostNumbers at most), Lotto Super 7's 1..47 unless told.
inline constexpr int kMenuMostNumbers = 50;
const MenuResource* FindMenu(std::string_view name, int numbers = 47);

}  // namespace morvane
