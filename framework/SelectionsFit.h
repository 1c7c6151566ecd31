#pragma once
// Keeping the shared selections inside the game's range when the history
// shown changes the game's shape, as a game's first draws can.
#include "framework/SharedState.h"

namespace morvane {

// When the game's shape differs from `before`, the states screens own are
// told (the random set is drawn again from the new range) and the tested
// number is kept inside it.
void FitSelectionsToGame(SharedState& s, const GameShape& before);

}  // namespace morvane
