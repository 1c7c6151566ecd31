#pragma once
// The saved tickets checked against the new draws of an import or an
// entered draw: the wins to tell the player, once.
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/SavedTicket.h"

namespace morvane {

// A saved ticket's win on one draw.
struct TicketWin {
    std::string name;
    int draw = 0;
    int matches = 0;
    bool bonus = false;
    std::string category;  // "4/7"
    int line = 0;          // the winning line of a ticket of several lines, from 1; 0 for a ticket of one line
    std::string date;      // the draw's, YYYY-MM-DD
    // The SEQUENCE NUMBER of the extra draw (MAXMILLIONS) of that date that the
    // line matches whole, a prize told apart; 0 for a win on the main draw.
    int extra = 0;
};

// The draws of `after` that a ticket has not been checked against in
// `before`: added, changed, or a real result where a stand-in stood.
// Stand-ins are never among them.
std::vector<int> NewDraws(const DrawHistory& before, const DrawHistory& after);

// The wins of `tickets` on `draws` of `h`, for the tickets whose span holds
// the draw: by ticket in their order, then by draw, then by line.
std::vector<TicketWin> WinsOnDraws(const DrawHistory& h, const std::vector<SavedTicket>& tickets,
                                   const std::vector<int>& draws);

// How many of `tickets` have a draw of `draws` in their span: those the
// draws were checked for.
int TicketsChecked(const DrawHistory& h, const std::vector<SavedTicket>& tickets, const std::vector<int>& draws);

// "ticket 'Family' won 4/7 on 2026-12-18"; "ticket 'Wheel' line 3 won 4/7 on ...";
// "ticket 'Family' line 2 won a MAXMILLIONS prize on 2025-09-05".
std::string WinLine(const TicketWin& win);
// One line each, or empty.
std::string WinLines(const std::vector<TicketWin>& wins);
// What an import tells of the tickets: each win, or, when none was won,
// "tickets checked: 3, none won"; empty when no ticket was checked.
std::string WinsSummary(const std::vector<TicketWin>& wins, int checked);

}  // namespace morvane
