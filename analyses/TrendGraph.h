#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "history/Game.h"
#include "history/GameShape.h"

namespace morvane {

struct TrendDraw {
    bool drawn = false;   // the step's draw holds the tested number
    bool inPlay = true;   // the number is in its era's range: the draw moves the level
    int hits = 0;         // draws holding it from the start draw to this one
    int moves = 0;        // draws that moved the level, from the start draw to this one
    int lift = 0;         // the numbers of the era of each draw holding it, summed
};

struct TrendResult {
    int span = 0;     // draws from the start draw to the newest, inclusive
    int endDraw = 0;  // the last draw graphed: at most 600 from the start
    std::string countText;   // "600  Draws", "1 Draw" or "<span>  Draws"
    std::string toDateText;  // "Friday  February 28, 1997"
    std::string fromDateText;  // of the start draw, "Friday June 10, 1994"; by a game's history only
    int positions = 0;               // the positions counted; 0 with no steps
    std::vector<TrendDraw> steps;    // one a draw from the start draw to endDraw
};

// The last draw the trend from `startDraw` graphs in an archive of `draws` draws.
int TrendEndDraw(int startDraw, int draws);
// The draw a trend starts from when none is chosen: the first of a game no
// longer drawn, whose whole life is history; for a game still drawn, the
// one that makes the graph end on the newest of its `draws` draws.
int TrendDefaultStart(const Game& game, int draws);

// The trend of `tested` from archive draw `startDraw` on: a draw holding the
// number among the positions `mode` counts lifts the level by
// numbers / positions - 1, any other draw lowers it by one.
TrendResult ComputeTrend(const std::vector<Draw>& archive, int startDraw, int tested,
                         const GameShape& game, BonusMode mode);
// The trend of a game's history: the to-date text names the weekday of the
// game's last draw graphed, and each draw moves the level by the range of its
// own era. On a draw of an era whose range leaves the number out, the level
// stays where it was.
TrendResult ComputeTrend(const DrawHistory& h, int startDraw, int tested, BonusMode mode);
// The same without the texts, which date the draws in Lotto Super 7's calendar.
TrendResult ComputeTrendSteps(const std::vector<Draw>& archive, int startDraw, int tested,
                              const GameShape& game, BonusMode mode);
// The steps of a game's history, each draw in its era's range, without the texts.
TrendResult ComputeTrendSteps(const DrawHistory& h, int startDraw, int tested, BonusMode mode);

// The level after step `k`: the lift over the positions counted, less one
// for each draw that moved it.
inline double TrendLevel(const TrendResult& r, std::size_t k) {
    return static_cast<double>(r.steps[k].lift) / r.positions - static_cast<double>(r.steps[k].moves);
}

// The row of the line after step `k` (0 for the start draw) on a graph whose
// zero level stands at row `zeroRow`, one row a unit of level, downwards
// positive. The whole quotient is truncated toward zero, never each step:
// a running sum of fractions lands just under whole values.
inline int TrendRow(const TrendResult& r, std::size_t k, int zeroRow) {
    const int scaled = (zeroRow + r.steps[k].moves) * r.positions - r.steps[k].lift;
    return scaled / r.positions;
}

}  // namespace morvane
