#pragma once
// The results of checking tickets, for a terminal or as JSON.
#include <string>
#include <vector>

#include "report/Json.h"
#include "report/TicketCheck.h"

namespace morvane {

// Per ticket: each winning draw with its date and category, the wins per
// category and the best match.
std::string CheckText(const std::vector<TicketResult>& results, const DrawRange& range);
Json CheckJson(const std::vector<TicketResult>& results, const DrawRange& range);

}  // namespace morvane
