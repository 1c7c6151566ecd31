#pragma once
// The selections and data that every screen shares for the whole run. One
// object lives in main(); tests build fresh ones.
#include <array>
#include <string>

#include "framework/ScreenOwnedStates.h"
#include "history/DrawHistory.h"
#include "resources/CommandIds.h"

namespace morvane {

struct SharedState {
    DrawHistory history;

    Screen ScreenState = Screen::MainMenu;  // the screen in use
    morvane::BonusMode BonusMode = morvane::BonusMode::Included;
    int PeriodChoice = 1;  // 1..5 the last 104, 52, 26, 13, 6 draws; 6 every draw
    int TestedNumber = 1;  // 1..the game's numbers

    // Date selection.
    int SelectedDraw = 0;
    int SelectionLimit = 0;
    int EntryRow = 104;
    int EntryTotal = 0;
    std::string DateText;
    std::string DateCountText;

    // What screens keep of their own (the random numbers screen its set).
    ScreenOwnedStates owned;

    // The database that saves go to, and why saving is off for this run
    // (empty while it is on).
    std::string HistoryFile;
    std::string SavingOff;
};

}  // namespace morvane
