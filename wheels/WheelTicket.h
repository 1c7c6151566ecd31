#pragma once
// A wheel kept as one saved ticket of several lines, checked after every draw.
#include <string>
#include <vector>

#include "history/SavedTicket.h"
#include "history/TicketRules.h"
#include "wheels/WheelBuild.h"
#include "wheels/WheelRequest.h"

namespace morvane {

// The game whose tickets a wheel of `game` is saved among.
const TicketGame& TicketGameOf(const WheelGame& game);

// The ticket named `name` that plays from..to (to empty: on and on), made of
// the wheel's numbers and lines.
SavedTicket WheelTicket(const TicketGame& game, const std::string& name, const std::string& from,
                        const std::string& to, const WheelRequest& request, const Lines& lines);

// Why a wheel of `request` cannot be saved as `name` from..to beside
// `tickets`, the game's saved ones: the name, the dates or the numbers; empty
// when it can. Asked before the search, so that its time is not lost.
std::string WheelSaveProblem(const TicketGame& game, const std::string& name, const std::string& from,
                             const std::string& to, const WheelRequest& request,
                             const std::vector<SavedTicket>& tickets);

}  // namespace morvane
