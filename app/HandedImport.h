#pragma once
// A results file handed to the running window by `morvane FILE` or
// `morvane import FILE`, or given to the window as it starts: imported into
// its game's history by the window, which holds the lock, and told.
#include <string>

#include "app/RaiseListener.h"

namespace morvane {

class ScreenHost;

// Imports `file` when the window is on its main menu with no dialog open,
// having turned to the file's game, and shows the summary; `answer` (may be
// empty) is told the outcome first.
void ImportIntoWindow(ScreenHost& host, const std::string& file, const RaiseListener::Answer& answer);

}  // namespace morvane
