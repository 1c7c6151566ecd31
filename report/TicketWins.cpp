#include "report/TicketWins.h"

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

std::vector<TicketWin> WinsOnDraws(const DrawHistory& h, const std::vector<SavedTicket>& tickets,
                                   const std::vector<int>& draws) {
    std::vector<TicketWin> wins;
    const int drawn = h.game.drawn;
    const Game& game = GameOf(h.gameId);
    const GameCalendar& calendar = GameCalendar::Of(game);
    const PrizeRules rules(game);
    for (const SavedTicket& t : tickets) {
        const DrawRange span = TicketDraws(calendar, t);
        std::vector<std::uint64_t> masks;
        for (const std::vector<int>& line : PlayedLines(t)) {
            std::uint64_t mask = 0;
            for (const int n : line) mask |= std::uint64_t{1} << n;
            masks.push_back(mask);
        }
        for (const int d : draws) {
            if (d < span.first || d > span.last || h.Sources[d] == Provenance::StandIn) continue;
            const Draw& draw = h.DrawArchive[d];
            // A line holding a number the draw's era did not draw is not checked against it.
            const std::uint64_t inPlay = (std::uint64_t{2} << calendar.EraOf(d).numbers) - 1;
            const int era = static_cast<int>(calendar.PrizeEraIndexOf(d));
            for (std::size_t i = 0; i < masks.size(); ++i) {
                if ((masks[i] & ~inPlay) != 0) continue;
                int matches = 0;
                for (int p = 1; p <= drawn; ++p) matches += static_cast<int>((masks[i] >> draw[p]) & 1);
                const bool bonus = ((masks[i] >> draw[drawn + 1]) & 1) != 0;
                const Prize prize = rules.For(era, matches, bonus);
                const int line = t.lines.empty() ? 0 : static_cast<int>(i + 1);
                if (prize != Prize::None)
                    wins.push_back({t.name, d, matches, bonus, rules.Name(prize), line, calendar.IsoDate(d)});
            }
        }
    }
    return wins;
}

std::string WinLine(const TicketWin& win) {
    const std::string line = win.line > 0 ? " line " + std::to_string(win.line) : "";
    return "ticket " + Quoted(win.name) + line + " won " + win.category + " on " + win.date;
}

std::string WinLines(const std::vector<TicketWin>& wins) {
    std::string text;
    for (const TicketWin& w : wins) text += WinLine(w) + "\n";
    return text;
}

}  // namespace morvane
