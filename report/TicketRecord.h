#pragma once
// A saved ticket's record in the history: every draw of its span checked,
// the wins per category, the best match and the draws it won. Stand-in
// draws never count: the record tells which draws of its span they are.
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "history/SavedTicket.h"
#include "report/SpanStandIns.h"
#include "report/TicketCheck.h"

namespace morvane {

// A line's match with one extra draw (a MAXMILLIONS draw of Lotto Max).
struct ExtraDrawMatch {
    int draw = 0;      // the main draw of its date
    int sequence = 0;  // its SEQUENCE NUMBER among that date's extra draws
    int matches = 0;
    int line = 0;      // the line of a ticket of several lines, from 1; 0 for a ticket of one line
};

struct TicketRecord {
    SavedTicket ticket;
    DrawRange span;        // the history's draws in the ticket's span, within the range asked for
    TicketResult result;   // wins and best match on the draws that are no stand-ins
    SpanStandIns standIns; // the stand-ins of the span, left out
    GameId game = GameId::Super7;  // the game of the history checked, whose calendar dates the draws
    // The extra draws of the span: how many every line was checked on, each
    // whole match (the only one that wins), and the best match.
    int extrasChecked = 0;
    std::vector<ExtraDrawMatch> extraWins = {};
    std::optional<ExtraDrawMatch> extraBest = {};
};

// The days of the ticket's span counted from 1994-06-10, on which draw i
// falls on day 7 * i; the last is the largest int while it plays on.
std::pair<int, int> TicketSpanDays(const SavedTicket& t);

// The draws of the game's calendar dated within the ticket's span, the
// last the largest int while it plays on.
DrawRange TicketDraws(const GameCalendar& calendar, const SavedTicket& t);

// The draws of `h` dated within the ticket's span and within `within`.
DrawRange TicketSpan(const DrawHistory& h, const SavedTicket& t, const DrawRange& within);

// Records of many tickets against one history, whose draws are prepared once.
class TicketRecords {
public:
    explicit TicketRecords(const DrawHistory& h);
    TicketRecord Of(const SavedTicket& t) const { return Of(t, {0, h_.TotalDraws - 1}); }
    TicketRecord Of(const SavedTicket& t, const DrawRange& within) const;

private:
    const DrawHistory& h_;
    DrawMasks masks_;
};

}  // namespace morvane
