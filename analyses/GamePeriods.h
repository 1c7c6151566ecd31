#pragma once
// The periods of a game's history, in draws: period p = 1..5 holds the
// draws of the last PeriodWeeks[p] weeks up to the newest draw, that is the
// draws of the days after the one PeriodWeeks[p] weeks before it. For one
// draw a week they are the last 104, 52, 26, 13 and 6 draws; for two draws
// a week 208, 104, 52, 26 and 12; a history shorter than a period gives it
// the draws it has.
#include <array>
#include <span>
#include <vector>

#include "history/DrawHistory.h"

namespace morvane {

struct HistoryPeriods {
    std::array<int, 6> length{};  // draws in period 1..5; entry 0 unused
    int total = 0;                // draws in the history

    // The archive index of the first draw of period p.
    int FirstDraw(int p) const { return total - length[p]; }
    // The draws of period p, oldest first.
    std::span<const Draw> Draws(const std::vector<Draw>& archive, int p) const {
        return std::span<const Draw>(archive).last(static_cast<std::size_t>(length[p]));
    }
};

HistoryPeriods PeriodsOf(const DrawHistory& h);

}  // namespace morvane
