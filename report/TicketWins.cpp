/*
 * Finds which draws of a history are new to the saved tickets, checks the tickets against them and
 * puts the wins into words. NewDraws compares two histories and gives draw indexes; WinsOnDraws
 * and TicketsChecked take such indexes together with the later history, since they read it at
 * those places directly. A line and a draw each become a 64-bit set of numbers, so one check is a
 * few bit operations. WinsSummary then turns the wins and the count of tickets checked into the
 * text to show.
 */
#include "report/TicketWins.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "history/GameCalendar.h"
#include "report/TicketCheck.h"
#include "report/TicketRecord.h"

namespace morvane {

std::vector<int> NewDraws(const DrawHistory& before, const DrawHistory& after) {
    std::vector<int> draws;
    for (int i = 0; i < after.TotalDraws; ++i) {
        if (after.Sources[i] == Provenance::StandIn) continue;
        if (i >= before.TotalDraws || before.DrawArchive[i] != after.DrawArchive[i] ||
            before.Sources[i] == Provenance::StandIn)
            draws.push_back(i);
    }
    return draws;
}

namespace {

std::vector<std::uint64_t> LineMasks(const SavedTicket& t) {
    std::vector<std::uint64_t> masks;
    for (const std::vector<int>& line : PlayedLines(t)) {
        std::uint64_t mask = 0;
        // The one is widened to 64 bits before the shift; a 32-bit int would have no bit for
        // numbers from 32 up. A number must be below 64.
        for (const int n : line) mask |= std::uint64_t{1} << n;
        masks.push_back(mask);
    }
    return masks;
}

// The regular numbers of a draw, bit n for number n.
std::uint64_t MaskOf(const Draw& draw, int drawn) {
    std::uint64_t mask = 0;
    for (int p = 1; p <= drawn; ++p) mask |= std::uint64_t{1} << draw[p];
    return mask;
}

// The span's last draw can be the largest int, so the span does not bound `d` to the history: `d`
// must already be a draw of `h`.
bool Counts(const DrawHistory& h, const DrawRange& span, int d) {
    return d >= span.first && d <= span.last && h.Sources[d] != Provenance::StandIn;
}

// A new draw as every ticket is checked against it, worked out once.
struct NewDraw {
    int draw = 0;
    std::string date;
    std::uint64_t numbers = 0;   // its regular numbers, bit n for number n
    int bonus = 0;
    std::uint64_t inPlay = 0;    // the numbers its era drew
    int prizeEra = 0;
    std::vector<std::pair<int, std::uint64_t>> extras;  // each extra draw of its date: its sequence and numbers
};

std::vector<NewDraw> Prepared(const DrawHistory& h, const std::vector<int>& draws) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    const int drawn = h.game.drawn;
    std::vector<NewDraw> prepared;
    for (const int d : draws) {
        // Shifting 2 rather than 1 keeps the bit of the era's highest number: for 47 numbers, (2
        // << 47) - 1 sets bits 0 to 47. The bonus is read from the place after the regular
        // numbers.
        NewDraw n{d, calendar.IsoDate(d), MaskOf(h.DrawArchive[d], drawn), h.DrawArchive[d][drawn + 1],
                  (std::uint64_t{2} << calendar.EraOf(d).numbers) - 1, static_cast<int>(calendar.PrizeEraIndexOf(d)), {}};
        // `last` is one past the final extra draw, unlike the inclusive DrawRange passed in.
        const auto [first, last] = ExtraDrawsOf(h, {d, d});
        for (int e = first; e < last; ++e) {
            const ExtraDraw& extra = h.ExtraDraws[static_cast<std::size_t>(e)];
            n.extras.emplace_back(extra.sequence, MaskOf(extra.numbers, drawn));
        }
        prepared.push_back(std::move(n));
    }
    return prepared;
}

}  // namespace

std::vector<TicketWin> WinsOnDraws(const DrawHistory& h, const std::vector<SavedTicket>& tickets,
                                   const std::vector<int>& draws) {
    std::vector<TicketWin> wins;
    const int drawn = h.game.drawn;
    const Game& game = GameOf(h.gameId);
    const GameCalendar& calendar = GameCalendar::Of(game);
    const PrizeRules rules(game);
    const std::string extraPrize = game.HasExtras() ? std::string("a ") + game.extrasName + " prize" : "";
    const std::vector<NewDraw> fresh = Prepared(h, draws);
    for (const SavedTicket& t : tickets) {
        const DrawRange span = TicketDraws(calendar, t);
        const std::vector<std::uint64_t> masks = LineMasks(t);
        const auto lineOf = [&](std::size_t i) { return t.lines.empty() ? 0 : static_cast<int>(i + 1); };
        for (const NewDraw& d : fresh) {
            if (!Counts(h, span, d.draw)) continue;
            for (std::size_t i = 0; i < masks.size(); ++i) {
                // A line holding a number the draw's era did not draw is not checked against it.
                if ((masks[i] & ~d.inPlay) != 0) continue;
                // If the line and the draw share 3, 9, 20 and 41, four bits survive the AND and
                // `matches` is 4.
                const int matches = std::popcount(masks[i] & d.numbers);
                const bool bonus = ((masks[i] >> d.bonus) & 1) != 0;
                const Prize prize = rules.For(d.prizeEra, matches, bonus);
                if (prize != Prize::None)
                    wins.push_back({t.name, d.draw, matches, bonus, rules.Name(prize), lineOf(i), d.date});
            }
            // The extra draws of the date: only a line of all their numbers wins.
            for (const auto& [sequence, numbers] : d.extras)
                for (std::size_t i = 0; i < masks.size(); ++i)
                    if ((masks[i] & ~d.inPlay) == 0 && (masks[i] & numbers) == numbers)
                        wins.push_back({t.name, d.draw, drawn, false, extraPrize, lineOf(i), d.date, sequence});
        }
    }
    return wins;
}

// any_of stops at the first draw inside the span, so a ticket adds at most 1 however many of the
// draws it covers.
int TicketsChecked(const DrawHistory& h, const std::vector<SavedTicket>& tickets, const std::vector<int>& draws) {
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    int checked = 0;
    for (const SavedTicket& t : tickets) {
        const DrawRange span = TicketDraws(calendar, t);
        checked += std::any_of(draws.begin(), draws.end(), [&](int d) { return Counts(h, span, d); }) ? 1 : 0;
    }
    return checked;
}

std::string WinLine(const TicketWin& win) {
    const std::string line = win.line > 0 ? " line " + std::to_string(win.line) : "";
    return "ticket " + Quoted(win.name) + line + " won " + win.category + " on " + win.date;
}

std::string WinsSummary(const std::vector<TicketWin>& wins, int checked) {
    if (!wins.empty()) return WinLines(wins);
    if (checked == 0) return {};
    return "tickets checked: " + std::to_string(checked) + ", none won\n";
}

std::string WinLines(const std::vector<TicketWin>& wins) {
    std::string text;
    for (const TicketWin& w : wins) text += WinLine(w) + "\n";
    return text;
}

}  // namespace morvane
