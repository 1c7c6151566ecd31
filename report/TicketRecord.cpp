#include "report/TicketRecord.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "history/Game.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "history/TicketRules.h"

namespace morvane {
namespace {

// A line as the checks take it: as many numbers as a draw of the ticket's game holds.
Ticket LineNumbers(const SavedTicket& t, const std::vector<int>& line) {
    const TicketGame* game = FindTicketGame(t.game);
    const int drawn = game ? game->eras.front().shape.drawn : kMostDrawn;
    if (static_cast<int>(line.size()) != drawn)
        throw std::logic_error(std::string("the prize categories known are those of ") + CountWord(drawn) +
                               " numbers; " + Quoted(t.name) + " has " + std::to_string(line.size()));
    Ticket numbers{};
    std::copy(line.begin(), line.end(), numbers.begin());
    return numbers;
}

// A strict order: 6 with the bonus beats 6 without, and two equal matches are not better either
// way, which the tie rule in CheckLines needs.
bool Better(const DrawMatch& a, const DrawMatch& b) {
    return a.matches != b.matches ? a.matches > b.matches : a.bonus && !b.bonus;
}

// Each line checked on its own: every win of every line, the wins per
// category summed, the best match of all (the earliest on a tie, then the first line).
void CheckLines(const DrawMasks& masks, const SavedTicket& t, const DrawRange& span, TicketResult& result) {
    if (t.lines.empty()) {
        masks.Check(LineNumbers(t, t.numbers), span, result);
        return;
    }
    TicketResult one;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        masks.Check(LineNumbers(t, t.lines[i]), span, one);
        const int line = static_cast<int>(i + 1);
        if (i == 0) result.ticket = one.ticket;
        for (DrawMatch m : one.wins) {
            m.line = line;
            result.wins.push_back(m);
        }
        for (int c = 0; c < kMostPrizeCategories; ++c) result.perCategory[c] += one.perCategory[c];
        for (ExtraMatch m : one.extraWins) {
            m.line = line;
            result.extraWins.push_back(m);
        }
        if (one.extraBest && (!result.extraBest || one.extraBest->matches > result.extraBest->matches ||
                              (one.extraBest->matches == result.extraBest->matches &&
                               one.extraBest->extra < result.extraBest->extra))) {
            result.extraBest = one.extraBest;
            result.extraBest->line = line;
        }
        // The draws some line was not checked on: those of the line with the largest number.
        result.leftOut = std::max(result.leftOut, one.leftOut);
        result.extrasLeftOut = std::max(result.extrasLeftOut, one.extrasLeftOut);
        if (one.best) {
            one.best->line = line;
            if (!result.best || Better(*one.best, *result.best) ||
                (!Better(*result.best, *one.best) && one.best->draw < result.best->draw))
                result.best = one.best;
        }
    }
    std::stable_sort(result.wins.begin(), result.wins.end(),
                     [](const DrawMatch& a, const DrawMatch& b) { return a.draw < b.draw; });
    std::stable_sort(result.extraWins.begin(), result.extraWins.end(),
                     [](const ExtraMatch& a, const ExtraMatch& b) { return a.extra < b.extra; });
}

ExtraDrawMatch OnItsDate(const DrawHistory& h, const ExtraMatch& m) {
    const ExtraDraw& e = h.ExtraDraws[static_cast<std::size_t>(m.extra)];
    return {e.draw, e.sequence, m.matches, m.line};
}

// The extra draws of the span, with the whole matches and the best one on their dates.
void AddExtras(const DrawHistory& h, TicketRecord& record) {
    if (h.ExtraDraws.empty() || record.span.Empty()) return;
    const auto [first, last] = ExtraDrawsOf(h, record.span);
    record.extrasChecked = last - first - record.result.extrasLeftOut;
    for (const ExtraMatch& m : record.result.extraWins) record.extraWins.push_back(OnItsDate(h, m));
    if (record.result.extraBest) record.extraBest = OnItsDate(h, *record.result.extraBest);
}

}  // namespace

// A date that cannot be read leaves its end open.
std::pair<int, int> TicketSpanDays(const SavedTicket& t) {
    const std::optional<IsoDay> from = ReadIsoDate(t.from), to = ReadIsoDate(t.to);
    return {from ? from->daysSinceFirstDraw : 0, to ? to->daysSinceFirstDraw : std::numeric_limits<int>::max()};
}

DrawRange TicketDraws(const GameCalendar& calendar, const SavedTicket& t) {
    const std::optional<int> from = ReadDayNumber(t.from), to = ReadDayNumber(t.to);
    const int first = from ? calendar.DrawsUpTo(*from - 1) : 0;
    return {first, to ? calendar.DrawsUpTo(*to) - 1 : std::numeric_limits<int>::max()};
}

DrawRange TicketSpan(const DrawHistory& h, const SavedTicket& t, const DrawRange& within) {
    const DrawRange draws = TicketDraws(GameCalendar::Of(h.gameId), t);
    DrawRange span{std::max(within.first, draws.first), std::min(within.last, draws.last)};
    span.last = std::min(span.last, h.TotalDraws - 1);
    return span;
}

TicketRecords::TicketRecords(const DrawHistory& h) : h_(h), masks_(h, StandIns::Skipped) {}

TicketRecord TicketRecords::Of(const SavedTicket& t, const DrawRange& within) const {
    TicketRecord record{t, TicketSpan(h_, t, within), {}, {}, h_.gameId};
    CheckLines(masks_, t, record.span, record.result);
    if (record.span.Empty()) return record;
    AddExtras(h_, record);
    record.standIns = StandInsIn(h_, record.span.first, record.span.last);
    // A stand-in can be the best match only where no real draw matched a
    // number: the first real draw is then as good.
    const auto standIn = [&](int d) { return h_.Sources[d] == Provenance::StandIn; };
    if (record.result.best && standIn(record.result.best->draw)) {
        record.result.best.reset();
        for (int d = record.span.first; d <= record.span.last; ++d)
            if (!standIn(d)) {
                record.result.best = DrawMatch{d, 0, false, Prize::None, t.lines.empty() ? 0 : 1};
                break;
            }
    }
    return record;
}

}  // namespace morvane
