#pragma once
// The period a chart of recent draws counts: the chosen one of periods
// 1..5 of the game's history (the two years for any other choice), and the
// label that tells how many draws it holds (none for another choice).
#include <span>
#include <string>

#include "analyses/GamePeriods.h"
#include "analyses/Periods.h"

namespace morvane {

struct ChartPeriod {
    std::span<const Draw> draws;  // oldest first, in the history's archive
    std::string label;            // "Past Year - 104 Draws"; empty for no period
};

inline ChartPeriod ChartPeriodOf(const DrawHistory& h, int choice) {
    const bool known = choice >= 1 && choice <= 5;
    const int p = known ? choice : 1;
    const HistoryPeriods periods = PeriodsOf(h);
    return {periods.Draws(h.DrawArchive, p), known ? PeriodChartLabelOf(p, periods.length[p]) : ""};
}

}  // namespace morvane
