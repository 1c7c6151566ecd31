#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "history/GameShape.h"

namespace morvane {

struct TrendDraw {
    bool drawn = false;  // the step's draw holds the tested number
    int hits = 0;        // draws holding it from the start draw to this one
};

struct TrendResult {
    int span = 0;     // draws from the start draw to the newest, inclusive
    int endDraw = 0;  // the last draw graphed: at most 600 from the start
    std::string countText;   // "600  Draws", "1 Draw" or "<span>  Draws"
    std::string toDateText;  // "Friday  February 28, 1997"
    std::string fromDateText;  // of the start draw, "Friday June 10, 1994"; by a game's history only
    int numbers = 0, positions = 0;  // the game's numbers and the positions counted
    std::vector<TrendDraw> steps;    // one a draw from the start draw to endDraw
};

// The last draw the trend from `startDraw` graphs in an archive of `draws` draws.
int TrendEndDraw(int startDraw, int draws);

// The trend of `tested` from archive draw `startDraw` on: a draw holding the
// number among the positions `mode` counts lifts the level by
// numbers / positions - 1, any other draw lowers it by one.
TrendResult ComputeTrend(const std::vector<Draw>& archive, int startDraw, int tested,
                         const GameShape& game, BonusMode mode);
// The trend of a game's history: the to-date text names the weekday of the
// game's last draw graphed, and the level moves by the range of that draw's era.
TrendResult ComputeTrend(const DrawHistory& h, int startDraw, int tested, BonusMode mode);
// The same without the texts, which date the draws in Lotto Super 7's calendar.
TrendResult ComputeTrendSteps(const std::vector<Draw>& archive, int startDraw, int tested,
                              const GameShape& game, BonusMode mode);

// The row of the line after step `k` (0 for the start draw) on a graph whose
// zero level stands at row `zeroRow`, one row a unit of level, downwards
// positive. The whole quotient is truncated toward zero, never each step:
// a running sum of fractions lands just under whole values.
inline int TrendRow(const TrendResult& r, std::size_t k, int zeroRow) {
    const int draws = static_cast<int>(k) + 1;
    const int scaled = (zeroRow + draws) * r.positions - r.numbers * r.steps[k].hits;
    return scaled / r.positions;
}

}  // namespace morvane
