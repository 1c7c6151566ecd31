/*
 * Turns spans of weeks into numbers of draws by subtracting the draws up to a cutoff day from the
 * total.
 */
#include "analyses/GamePeriods.h"

#include "analyses/Periods.h"
#include "history/GameCalendar.h"

namespace morvane {

HistoryPeriods PeriodsOf(const DrawHistory& h) {
    HistoryPeriods periods;
    periods.total = static_cast<int>(h.DrawArchive.size());
    // Without a draw there is no newest day to measure back from.
    if (periods.total == 0) return periods;
    const GameCalendar& calendar = GameCalendar::Of(h.gameId);
    const int newest = calendar.Day(periods.total - 1);
    for (int p = 1; p <= 5; ++p)
        periods.length[p] = periods.total - calendar.DrawsUpTo(newest - 7 * PeriodWeeks[p]);
    return periods;
}

}  // namespace morvane
