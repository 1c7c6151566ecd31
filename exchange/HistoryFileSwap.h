#pragma once
// Puts a whole new history in place of the saved one, all or nothing.
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// Writes `after` to a new file beside `path` and renames it over `path`, so
// that a reader, or a crash at any moment, finds either the old file or the
// new one. Refuses when the saved draws are no longer those of `expected`
// (the built-in history when there is no file). Returns why it failed,
// empty on success; on failure `path` is untouched.
std::string ReplaceHistoryFile(const std::string& path, const DrawHistory& expected, const DrawHistory& after);

}  // namespace morvane
