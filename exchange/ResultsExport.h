#pragma once
// The whole history of a game as a results file in the lottery
// corporations' layout for that game, which ParseResults reads back to the
// same draws.
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// A header line with a NUMBER DRAWN column for each of the game's regular
// numbers, then one line per draw in draw order: the game's product, DRAW
// NUMBER = index + 1, SEQUENCE NUMBER 0, the date as YYYY-MM-DD, the regular
// numbers ascending and the bonus; after it the lines of its extra draws,
// SEQUENCE NUMBER 1..n and BONUS NUMBER 0.
//
// Lotto Max and Lotto 6/49 are written byte for byte as the corporations
// publish them: the header and the text fields (PRODUCT, DRAW DATE) in
// double quotes, the numbers bare, every line ending in CR LF, the last one
// included. Lotto Super 7 keeps the export it always had: every field
// quoted, lines ending in LF.
std::string ExportResults(const DrawHistory& history);

}  // namespace morvane
