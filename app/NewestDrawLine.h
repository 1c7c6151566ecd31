#pragma once
// The main menu's line of a game still drawn: its newest draw, with its
// date, numbers and bonus, and how many MAXMILLIONS draws it had.
#include <QString>

#include "history/DrawHistory.h"

namespace morvane {

// "Tuesday November 4, 2025: 3 4 24 26 28 32 33, bonus 45, 12 MAXMILLIONS
// draws"; empty for a game no longer drawn (Lotto Super 7, whose main menu
// keeps its picture alone) and for a history with no draws.
QString NewestDrawLine(const DrawHistory& history);

}  // namespace morvane
