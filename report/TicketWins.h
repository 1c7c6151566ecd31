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
};

// The draws of `after` that a ticket has not been checked against in
// `before`: added, changed, or a real result where a stand-in stood.
// Stand-ins are never among them.
std::vector<int> NewDraws(const DrawHistory& before, const DrawHistory& after);

// The wins of `tickets` on `draws` of `h`, for the tickets whose span holds
// the draw: by ticket in their order, then by draw, then by line.
std::vector<TicketWin> WinsOnDraws(const DrawHistory& h, const std::vector<SavedTicket>& tickets,
                                   const std::vector<int>& draws);

// "ticket 'Family' won 4/7 on 2026-12-18"; "ticket 'Wheel' line 3 won 4/7 on ...".
std::string WinLine(const TicketWin& win);
// One line each, or empty.
std::string WinLines(const std::vector<TicketWin>& wins);

}  // namespace morvane
