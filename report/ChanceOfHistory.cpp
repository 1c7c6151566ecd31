#include "report/ChanceOfHistory.h"

#include <algorithm>

#include "analyses/GamePeriods.h"
#include "history/GameCalendar.h"
#include "history/IsoDates.h"
#include "report/SpanStandIns.h"

namespace morvane {

int PeriodFirstDraw(const DrawHistory& h, int period) {
    // Period 6 takes this way out too: index 0 makes it span the whole archive.
    if (period < 1 || period > 5) return 0;
    return PeriodsOf(h).FirstDraw(period);
}

ChanceInput ChanceInputOf(const DrawHistory& h, int first, BonusMode mode) {
    const Game& game = GameOf(h.gameId);
    const PrizeGame& prizes = PrizeGameOf(game);
    const GameCalendar& calendar = GameCalendar::Of(game);
    ChanceInput in{{}, {}, mode == BonusMode::Included};
    std::vector<int> starts;
    // An era of the test is one of the range: a change of prize table alone
    // draws the same numbers.
    for (const PrizeEra& era : prizes.eras) {
        if (!in.eras.empty() && in.eras.back() == era.rule) continue;
        in.eras.push_back(era.rule);
        starts.push_back(*ReadDayNumber(era.from));
    }
    for (int i = std::max(0, first); i < h.TotalDraws; ++i) {
        const Draw& d = h.DrawArchive[static_cast<std::size_t>(i)];
        ChanceDraw c;
        const auto after = std::upper_bound(starts.begin(), starts.end(), calendar.Day(i));
        c.era = static_cast<int>(std::max<std::ptrdiff_t>(0, after - starts.begin() - 1));
        for (int p = 1; p <= game.drawn; ++p) c.regular[static_cast<std::size_t>(p - 1)] = d[p];
        if (game.bonus > 0) c.bonus = d[game.drawn + 1];
        in.draws.push_back(c);
    }
    in.standIns = StandInsIn(h, std::max(0, first), h.TotalDraws - 1).count;
    // The eras after the newest draw's hold no draw of the history: left out.
    int reached = 0;
    for (const ChanceDraw& c : in.draws) reached = std::max(reached, c.era);
    if (!in.draws.empty()) in.eras.resize(static_cast<std::size_t>(reached) + 1);
    return in;
}

}  // namespace morvane
