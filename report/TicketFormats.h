#pragma once
// Saved tickets and their records written for a terminal or as JSON. Every
// draw is named by its date and its draw number (its index + 1).
#include <string>
#include <string_view>
#include <vector>

#include "history/SavedTicket.h"
#include "report/Json.h"
#include "report/TicketRecord.h"

namespace morvane {

// {key: {"name", "game", "numbers", "from", "to" (null while it plays on), "note"}}, with a line break.
std::string TicketDocument(std::string_view key, const SavedTicket& t);
// {"game", "tickets": [...]}, with a line break.
std::string TicketListJson(const std::string& game, const std::vector<SavedTicket>& tickets);
// One ticket a line in aligned columns: name, numbers, dates, note.
std::string TicketListText(const std::string& game, const std::vector<SavedTicket>& tickets);

// "'Family': 3 9 17 25 33 41 47, from 2026-12-18 on".
std::string TicketLine(const SavedTicket& t);

// The ticket, the draws checked, the stand-ins left out, each winning draw,
// the wins per category and the best match; records apart by a blank line.
std::string RecordsText(const std::vector<TicketRecord>& records);
// {"game", "tickets": [{the ticket's fields, "checked", "stand_ins", "wins", "summary", "best"}]}.
std::string RecordsJson(const std::string& game, const std::vector<TicketRecord>& records);

}  // namespace morvane
