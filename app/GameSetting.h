#pragma once
// The game the window showed last, kept in the user's settings (the key
// "game", the game's name as --game takes it).
#include "history/Game.h"

namespace morvane {

// The remembered game; Lotto Super 7 when none is, or one no game is called.
// Settings there are already are made private first (0600 in 0700).
GameId RememberedGame();
void RememberGame(const Game& game);

}  // namespace morvane
