#pragma once
// The history file of a game other than Lotto Super 7: the game's name in a
// table of its own, so that one game's file is never read as another's; its
// draws with their dates, each as many numbers as the game draws; and, for
// a game with extra draws, those draws apart, by date and sequence. Read
// only after checking that the file holds nothing else.
#include "history/Game.h"
#include "history/HistoryFile.h"

namespace morvane {

inline constexpr int kDatedFileVersion = 1;

// Checks the file's integrity, version, schema, game and dates and reads its
// draws, without validating their numbers beyond their range.
StoredHistory ReadDatedHistory(Connection& c, const Game& game);

// Inside a write transaction: makes the file hold `after`, given that it
// holds `stored`. Checks that each statement changed exactly the rows it
// meant to.
void WriteDatedHistory(Connection& c, const StoredHistory& stored, const DrawHistory& after);

}  // namespace morvane
