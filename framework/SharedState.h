#pragma once
// The selections and data that every screen shares for the whole run. One
// object lives in main(); tests build fresh ones.
#include <array>
#include <string>

#include "analyses/RandomNumbers.h"
#include "history/DrawHistory.h"

namespace morvane {

struct SharedState {
    DrawHistory history;

    int ScreenState = 0;   // 0 main menu, 1..13 the screen in use
    int BonusMode = 8;     // positions of a draw that are counted: 8 with the bonus, 7 without
    int PeriodChoice = 1;  // 1..5 the last 104, 52, 26, 13, 6 draws; 6 every draw
    int TestedNumber = 1;  // 1..47

    // Date selection.
    int SelectedDraw = 0;
    int SelectionLimit = 0;
    int EntryRow = 104;
    int EntryTotal = 0;
    std::string DateText;
    std::string DateCountText;

    NumberSet RandomSet{};
    // Draws every RandomSet of the run; a fixed seed makes the sets repeatable.
    RandomSetGenerator RandomGenerator;

    // The database that saves go to, and why saving is off for this run
    // (empty while it is on).
    std::string HistoryFile;
    std::string SavingOff;
};

}  // namespace morvane
