#include "wheels/WheelTicket.h"

#include <algorithm>

#include "wheels/WheelProof.h"

namespace morvane {

const TicketGame& TicketGameOf(const WheelGame& game) {
    // Wheels are made only for the games that keep tickets.
    return *TicketGameFor(game.game);
}

SavedTicket WheelTicket(const TicketGame& game, const std::string& name, const std::string& from,
                        const std::string& to, const WheelRequest& request, const Lines& lines) {
    SavedTicket t{game.name, name, request.numbers, from, to, ""};
    // Lines hold places, so they must come from this same request to give the right numbers.
    for (const Line line : lines) t.lines.push_back(NumbersOf(line, request.numbers));
    return t;
}

std::string WheelSaveProblem(const TicketGame& game, const std::string& name, const std::string& from,
                             const std::string& to, const WheelRequest& request,
                             const std::vector<SavedTicket>& tickets) {
    if (std::any_of(tickets.begin(), tickets.end(), [&](const SavedTicket& t) { return t.name == name; }))
        return "a ticket named " + Quoted(name) + " is saved already for " + game.name;
    // A line of the first numbers stands for the lines to come: each is checked as it is.
    const Lines first{AllPlaces(request.shape.lineSize)};
    return TicketProblem(game, WheelTicket(game, name, from, to, request, first));
}

}  // namespace morvane
