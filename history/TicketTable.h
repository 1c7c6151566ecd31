#pragma once
// The history file's table of tickets: its definition, and its rows read
// only after checking each is a ticket as this program writes it.
#include <vector>

#include "history/SavedTicket.h"
#include "history/SqliteConnection.h"

namespace morvane {

// The table text as SQLite keeps it in sqlite_schema: today's, and the one
// of version 2, before the lines of a wheel were kept.
extern const char* const kTicketTable;
extern const char* const kTicketTableVersion2;
// The column that version 3 adds to the version-2 table.
extern const char* const kTicketLinesColumn;
inline constexpr int kFirstVersionWithLines = 3;

// Every ticket of the table, of any game, in the order saved. Throws
// BadHistoryFile when the table is not defined as this program defines it,
// holds more than kMostSavedTickets rows, or a row that is not a ticket:
// values of other types, a ticket of no valid form, a name twice in a game.
// `version` is the file's, 2 or later.
std::vector<SavedTicket> ReadTicketRows(Connection& c, int version);
// The same for a table defined as kTicketTable, as every game's file keeps it today.
std::vector<SavedTicket> ReadTicketTable(Connection& c);

// Inside a write transaction: makes the table hold `after` where it holds
// `before`, writing only the rows that differ; tickets are known by their
// game and name. Checks that each statement changed the rows it meant to.
void WriteTicketRows(Connection& c, const std::vector<SavedTicket>& before, const std::vector<SavedTicket>& after);

}  // namespace morvane
