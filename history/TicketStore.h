#pragma once
// The player's tickets, kept in a game's history file beside its draws, so
// that one copy of the file keeps both. Every change is one transaction:
// after a crash the file holds the tickets from before it or after it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "history/SavedTicket.h"
#include "history/TicketRules.h"

namespace morvane {

struct TicketSave {
    enum class Status {
        Saved,
        Refused,  // the change breaks a rule; see `problem`; nothing written
        Failed,   // the file cannot be written; see `problem`; nothing written
    };
    Status status = Status::Saved;
    std::string problem;
    int ticket = -1;  // when Refused: the ticket of the change that is refused, if one is
    int unchanged = 0;  // ImportTickets: the tickets the file held already, as they are
};

// The tickets of `game` among `all`, in the order saved.
std::vector<SavedTicket> TicketsOfGame(const std::vector<SavedTicket>& all, std::string_view game);

// The first name "Ticket 1", "Ticket 2", ... that no ticket of `tickets` has.
std::string FreeTicketName(const std::vector<SavedTicket>& tickets);

// Adds `ticket`, refused when the game has a ticket of that name.
TicketSave AddTicket(const std::string& path, const TicketGame& game, const SavedTicket& ticket);
// Puts `ticket` in the place of the ticket named `name`, which may have another name.
TicketSave ReplaceTicket(const std::string& path, const TicketGame& game, const std::string& name,
                         const SavedTicket& ticket);
TicketSave RemoveTicket(const std::string& path, const TicketGame& game, const std::string& name);
// Adds every ticket of `tickets`, or none: a ticket the file holds already,
// the same in every part, is counted as unchanged; one of the same name
// that differs is refused, and so is a name given twice.
TicketSave ImportTickets(const std::string& path, const TicketGame& game, const std::vector<SavedTicket>& tickets);

// In one transaction: gives the file's tickets of `game` to `change`, which
// edits them and returns empty, or why it refuses; then checks every new or
// changed ticket against the game's rules and the names for repeats, and
// writes. A missing file is first created holding the history the game starts
// from (Lotto Super 7's built-in draws, no draws for the others); a file of an
// earlier version is brought to this one. `path` is the history file of the
// ticket game's row.
TicketSave ChangeTickets(const std::string& path, const TicketGame& game,
                         const std::function<TicketSave(std::vector<SavedTicket>&)>& change);

}  // namespace morvane
