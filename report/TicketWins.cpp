#include "report/TicketWins.h"

#include "history/IsoDates.h"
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
    for (const SavedTicket& t : tickets) {
        const auto [from, to] = TicketSpanDays(t);
        std::uint64_t mask = 0;
        for (const int n : t.numbers) mask |= std::uint64_t{1} << n;
        for (const int d : draws) {
            if (7 * d < from || 7 * d > to || h.Sources[d] == Provenance::StandIn) continue;
            const Draw& draw = h.DrawArchive[d];
            int matches = 0;
            for (int p = 1; p <= drawn; ++p) matches += static_cast<int>((mask >> draw[p]) & 1);
            const bool bonus = ((mask >> draw[drawn + 1]) & 1) != 0;
            const Prize prize = PrizeFor(matches, bonus);
            if (prize != Prize::None) wins.push_back({t.name, d, matches, bonus, PrizeName(prize)});
        }
    }
    return wins;
}

std::string WinLine(const TicketWin& win) {
    return "ticket " + Quoted(win.name) + " won " + win.category + " on " + IsoDateOfDraw(win.draw);
}

std::string WinLines(const std::vector<TicketWin>& wins) {
    std::string text;
    for (const TicketWin& w : wins) text += WinLine(w) + "\n";
    return text;
}

}  // namespace morvane
