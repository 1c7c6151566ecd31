#pragma once
// Tickets as CSV, for a backup or another computer: a header line
// "name,from,to,n1,...,nk", then one ticket a line; `to` is empty for a
// ticket that plays on.
#include <string>
#include <string_view>
#include <vector>

#include "exchange/ImportProblems.h"
#include "history/SavedTicket.h"
#include "history/TicketRules.h"

namespace morvane {

// `count` numbers a line: the game's count, or more when a ticket has more.
std::string ExportTicketsCsv(const std::vector<SavedTicket>& tickets, int count);

struct ParsedTickets {
    std::vector<SavedTicket> tickets;  // only when `problems` is empty
    std::vector<int> lines;            // the line of each ticket
    ProblemList problems;
};

// Reads tickets of `game`: every line is checked against the game's rules,
// and every problem reported with its line. No ticket at all is a problem too.
ParsedTickets ParseTicketsCsv(std::string_view text, const TicketGame& game);

}  // namespace morvane
