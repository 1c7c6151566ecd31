#pragma once
// Where the program keeps its files; Qt Core alone, so that the commands
// that draw nothing find them without the window's libraries.
#include <string>

#include "history/Game.h"

namespace morvane {

// The folder of the saved history and of the lock that keeps one copy per
// folder running: Morvane in the user's data folder.
std::string DataFolder();

// Where the saved history lives: Morvane/history.sqlite in the user's data
// folder ($XDG_DATA_HOME, by default ~/.local/share).
std::string HistoryDatabasePath();
// Where the saved history of `game` lives: its file beside Lotto Super 7's.
std::string HistoryDatabasePath(const Game& game);

}  // namespace morvane
