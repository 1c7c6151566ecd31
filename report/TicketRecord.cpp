#include "report/TicketRecord.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "history/IsoDates.h"

namespace morvane {
namespace {

Ticket SevenNumbers(const SavedTicket& t) {
    if (t.numbers.size() != 7)
        throw std::logic_error("the prize categories known are those of seven numbers; " + Quoted(t.name) + " has " +
                               std::to_string(t.numbers.size()));
    Ticket seven{};
    std::copy(t.numbers.begin(), t.numbers.end(), seven.begin());
    return seven;
}

// Draw i falls on day 7 * i.
int FirstDrawFrom(int day) { return day <= 0 ? 0 : (day + 6) / 7; }
int LastDrawUntil(int day) { return day < 0 ? -1 : day / 7; }

}  // namespace

std::pair<int, int> TicketSpanDays(const SavedTicket& t) {
    const std::optional<IsoDay> from = ReadIsoDate(t.from), to = ReadIsoDate(t.to);
    return {from ? from->daysSinceFirstDraw : 0, to ? to->daysSinceFirstDraw : std::numeric_limits<int>::max()};
}

DrawRange TicketSpan(const DrawHistory& h, const SavedTicket& t, const DrawRange& within) {
    const auto [from, to] = TicketSpanDays(t);
    DrawRange span{std::max(within.first, FirstDrawFrom(from)), std::min(within.last, LastDrawUntil(to))};
    span.last = std::min(span.last, h.TotalDraws - 1);
    return span;
}

TicketRecords::TicketRecords(const DrawHistory& h) : h_(h), masks_(h, StandIns::Skipped) {}

TicketRecord TicketRecords::Of(const SavedTicket& t, const DrawRange& within) const {
    TicketRecord record{t, TicketSpan(h_, t, within), {}, {}};
    masks_.Check(SevenNumbers(t), record.span, record.result);
    if (record.span.Empty()) return record;
    record.standIns = StandInsIn(h_, record.span.first, record.span.last);
    // A stand-in can be the best match only where no real draw matched a
    // number: the first real draw is then as good.
    const auto standIn = [&](int d) { return h_.Sources[d] == Provenance::StandIn; };
    if (record.result.best && standIn(record.result.best->draw)) {
        record.result.best.reset();
        for (int d = record.span.first; d <= record.span.last; ++d)
            if (!standIn(d)) {
                record.result.best = DrawMatch{d, 0, false, Prize::None};
                break;
            }
    }
    return record;
}

}  // namespace morvane
