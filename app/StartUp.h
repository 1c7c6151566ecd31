#pragma once
#include <string>

#include "app/DataPaths.h"
#include "history/Game.h"

namespace morvane {

class ScreenHost;
struct SharedState;

// The start-up values of the shared data for `game`: its saved history (or
// the one it starts from) with its working table and blank row, the first
// random set and the first selections. Returns what the user must be told
// about a saved history that could not be used, or an empty text.
std::string PrepareSharedState(SharedState& state, GameId game = GameId::Super7);

// Shows the text PrepareSharedState returned, when there is one.
void ReportStartUpProblem(ScreenHost& app, const std::string& problem);

}  // namespace morvane
