#pragma once
// What `morvane status` tells about the saved histories.
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// Where the history file is and how large, the history's size and date
// range, its extra draws when the game has them, and the count and runs of
// the stand-ins in use. `path` names the file the history was read from;
// when there is none, the history the game starts from is in use and the
// text says so, and how to bring in the draws of a game that has none.
std::string FormatHistoryStatus(const std::string& path, const DrawHistory& history);

// The status of one game among all of them: its title and name, then the above.
std::string FormatGameStatus(const std::string& path, const DrawHistory& history);

// How to bring in the draws of a game: "morvane import FILE, FILE being the
// official Lotto Max results file".
std::string HowToBringIn(const Game& game);

// What a command says of a game whose history holds no draws yet.
std::string NoDrawsYet(const Game& game);

}  // namespace morvane
