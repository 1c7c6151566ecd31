#pragma once
// What the add-ticket dialog says of a span: the draws it covers, named by
// their weekday and date and where they stand ("from Tuesday 2027-01-05:
// the next draw").
#include <QString>
#include <string_view>

#include "history/TicketRules.h"

namespace morvane {

// The draws of `game` from..to (to empty: on and on) as of `today`; empty
// when the dates are not a span of its draws (the dialog then says why).
QString TicketSpanText(const TicketGame& game, std::string_view from, std::string_view to, std::string_view today);

}  // namespace morvane
