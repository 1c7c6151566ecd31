#pragma once
// The history file of a game other than Lotto Super 7: the game's name in a
// table of its own, so that one game's file is never read as another's; its
// draws with their dates, each as many numbers as the game draws; and, for
// a game with extra draws, those draws apart, by date and sequence; from
// version 2 on, the player's tickets of the game. Read only after checking
// that the file holds nothing else.
#include "history/Game.h"
#include "history/HistoryFile.h"

namespace morvane {

inline constexpr int kDatedFileVersion = 2;
// The first version that keeps the tickets, in the table Lotto Super 7's file has.
inline constexpr int kFirstDatedVersionWithTickets = 2;

// Checks the file's integrity, version, schema, game and dates and reads its
// draws, without validating their numbers beyond their range, and its
// tickets, each of which must be of `game`. A version-1 file has none.
StoredHistory ReadDatedHistory(Connection& c, const Game& game);

// Inside a write transaction: makes the file hold `after`, given that it
// holds `stored`. Checks that each statement changed exactly the rows it
// meant to.
void WriteDatedHistory(Connection& c, const StoredHistory& stored, const DrawHistory& after);

}  // namespace morvane
