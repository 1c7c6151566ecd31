#pragma once
// The history file's tables as this program writes them, read only after
// checking that the file holds nothing else. Version 0 (no user_version)
// has no source column; version 1 stores each draw's provenance; version 2
// adds the player's tickets; version 3 the lines of a ticket that is a wheel.
#include <stdexcept>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/SavedTicket.h"
#include "history/SqliteConnection.h"

namespace morvane {

inline constexpr int kHistoryFileVersion = 3;

// The file holds something other than a draw history as this program writes it.
struct BadHistoryFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file was written by a later version of the program.
struct NewerHistoryFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StoredHistory {
    bool present = false;  // false when the file holds no tables yet
    int version = 0;
    std::vector<Draw> draws;
    std::vector<Provenance> sources;
    std::vector<ExtraDraw> extras;
    std::vector<SavedTicket> tickets;  // none before version 2
};

// Checks the file's integrity, version and schema and reads its draws,
// without validating the numbers. A version-0 file's provenance is derived:
// a draw equal to the built-in draw at its index gets that draw's
// provenance, any other draw counts as entered.
StoredHistory ReadStoredHistory(Connection& c);

// Inside a write transaction: makes the file hold `after` at the current
// version, given that it holds `stored`; its tickets stay as they are. Checks that each statement changed
// exactly the rows it meant to.
void WriteStoredHistory(Connection& c, const StoredHistory& stored, const DrawHistory& after);

// The file of any game's history: Lotto Super 7's as above, another game's
// as DatedHistoryFile.h lays it out.
StoredHistory ReadGameFile(Connection& c, const Game& game);
void WriteGameFile(Connection& c, const StoredHistory& stored, const DrawHistory& after);
// The version the program writes the file of `game` at.
int GameFileVersion(const Game& game);

// What every game's file is checked for first: the integrity of its pages,
// that it holds no other game's history than `game`'s, then a version no
// later than `newest`, which is returned.
int CheckedFileVersion(Connection& c, int newest, const Game& game);
// The one integer `sql` answers with.
sqlite3_int64 SingleInteger(Connection& c, const char* sql);

}  // namespace morvane
