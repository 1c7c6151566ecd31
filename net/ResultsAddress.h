#pragma once
// Where a game's official results archive is downloaded from: the address
// the user set in the settings (the key "resultsAddress/<game>", the game
// named as --game takes it), else the one of the games' table. Only read:
// the window makes the settings private as it starts.
#include <QUrl>

#include "history/Game.h"

namespace morvane {

// Empty for a game with no results archive and no address set.
QUrl ResultsAddress(const Game& game);

}  // namespace morvane
