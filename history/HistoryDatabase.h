#pragma once
// The saved draw history: an SQLite database holding one row per draw.
// Until the first save there is no file and the built-in history serves.
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

struct LoadedHistory {
    enum class Status {
        None,      // no saved history: the file is absent or empty
        Loaded,    // `history` holds the saved draws
        Unusable,  // the file cannot be read or holds no valid history; see `problem`
    };
    Status status = Status::None;
    DrawHistory history;
    std::string problem;
};

LoadedHistory ReadHistoryDatabase(const std::string& path);

// Stores the draw `index` of `after` in one transaction; a new file gets
// every draw of `after`. Returns why it failed, empty on success; on failure
// the file holds what it held before.
std::string SaveDrawToDatabase(const std::string& path, const DrawHistory& after, int index);

// Renames the file (and any journal of it) to a free name with
// ".unreadable-" and today's date appended. Returns the new name, or empty
// when it could not be moved; `error` then says why.
std::string MoveDatabaseAside(const std::string& path, std::string& error);

}  // namespace morvane
