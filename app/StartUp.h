#pragma once
#include <string>

#include "history/Game.h"

namespace morvane {

class ScreenHost;
struct SharedState;

// The folder of the saved history and of the lock that keeps one copy per
// folder running: Morvane in the user's data folder.
std::string DataFolder();

// Where the saved history lives: Morvane/history.sqlite in the user's data
// folder ($XDG_DATA_HOME, by default ~/.local/share).
std::string HistoryDatabasePath();
// Where the saved history of `game` lives: its file beside Lotto Super 7's.
std::string HistoryDatabasePath(const Game& game);

// The start-up values of the shared data for `game`: its saved history (or
// the one it starts from) with its working table and blank row, the first
// random set and the first selections. Returns what the user must be told
// about a saved history that could not be used, or an empty text.
std::string PrepareSharedState(SharedState& state, GameId game = GameId::Super7);

// Shows the text PrepareSharedState returned, when there is one.
void ReportStartUpProblem(ScreenHost& app, const std::string& problem);

}  // namespace morvane
