#pragma once
// What `morvane status` tells about the saved history.
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// Where the history file is and how large, the history's size and date
// range, and the count and runs of the stand-ins in use. `path` names the
// file the history was read from; when there is none, the built-in history
// is in use and the text says so.
std::string FormatHistoryStatus(const std::string& path, const DrawHistory& history);

}  // namespace morvane
