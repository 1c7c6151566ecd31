#include "report/ChanceOfHistory.h"

#include <algorithm>

#include "analyses/Periods.h"

namespace morvane {

int PeriodFirstDraw(const DrawHistory& h, int period) {
    if (period < 1 || period > 5) return 0;
    return std::max(0, h.TotalDraws - PeriodLength[static_cast<std::size_t>(period)]);
}

ChanceInput ChanceInputOf(const DrawHistory& h, int first, BonusMode mode) {
    ChanceInput in{
        {{h.game.numbers, h.game.drawn, h.game.bonus > 0}}, {}, mode == BonusMode::Included};
    for (int i = std::max(0, first); i < h.TotalDraws; ++i) {
        const Draw& d = h.DrawArchive[static_cast<std::size_t>(i)];
        ChanceDraw c;
        for (int p = 1; p <= h.game.drawn; ++p) c.regular[static_cast<std::size_t>(p - 1)] = d[p];
        if (h.game.bonus > 0) c.bonus = d[h.game.drawn + 1];
        in.draws.push_back(c);
    }
    return in;
}

}  // namespace morvane
