#pragma once
#include <string>
#include <vector>

#include "history/Draw.h"

namespace morvane {

struct TrendPoint {
    int x, y;
};

struct TrendResult {
    int span = 0;     // draws from the start draw to the newest, inclusive
    int endDraw = 0;  // the last draw graphed: at most 600 from the start
    std::string countText;   // "600  Draws", "1 Draw" or "<span>  Draws"
    std::string toDateText;  // "Friday  February 28, 1997"
    std::vector<TrendPoint> points;  // the line runs from (7, 220) through these
};

// The trend of `tested` from archive draw `startDraw` on: each draw is one
// pixel to the right; a draw holding the number among positions 1..bonusMode
// lifts the line by 47 / bonusMode - 1 pixels, any other draw lowers it by one.
TrendResult ComputeTrend(const std::vector<Draw>& archive, int startDraw, int tested,
                         int bonusMode);

}  // namespace morvane
