#pragma once
#include "history/Draw.h"

namespace morvane {

class ScreenHost;
class ScreenWindow;

// Saves `draw` as the selected draw, in memory and in the history database,
// then closes the entry screen back to the date selection, which shows the
// history as it now stands with the saved draw selected. When the database
// cannot be written the user is told, and the entry screen, its entry and the
// history in memory stay as they were. When the file was changed outside
// the program since it was read, nothing is written: the user is told, the
// history is read again from the file and the date selection shows it.
void SaveEntry(ScreenHost& app, ScreenWindow& entryScreen, const Draw& draw);

}  // namespace morvane
