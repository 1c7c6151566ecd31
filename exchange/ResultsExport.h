#pragma once
// The whole history of a game as a results file in the lottery
// corporations' layout for that game, which ParseResults reads back to the
// same draws.
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// A header line with a NUMBER DRAWN column for each of the game's regular
// numbers, then one line per draw: the game's product, DRAW NUMBER =
// index + 1, SEQUENCE NUMBER 0, the date as YYYY-MM-DD, the regular numbers
// ascending and the bonus; after it the lines of its extra draws, SEQUENCE
// NUMBER 1..n and BONUS NUMBER 0. Every field quoted, lines ending in LF.
std::string ExportResults(const DrawHistory& history);

}  // namespace morvane
