#pragma once
// Reading the history again when the file was changed outside this window.
#include <string>

#include "framework/SharedState.h"

namespace morvane {

// Replaces the history in memory with what the file now holds; when the file
// cannot be used any more, keeps the history in memory and switches saving
// off. Returns a sentence that tells the user which happened.
std::string ReloadHistory(SharedState& s);

}  // namespace morvane
