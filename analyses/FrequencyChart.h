#pragma once
#include <vector>

#include "analyses/FrequencyAnalysis.h"
#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "history/GameShape.h"

namespace morvane {

struct FrequencyChartResult {
    NumberCounts count{};
    CountRange range;
    int numbers = 0;        // the numbers charted, 1..numbers
    int draws = 0;          // the draws charted
    NumberCounts inPlay{};  // of those, the draws whose era's range holds the number
};

// Counts the positions that `mode` counts in archive draws 0..lastDraw.
FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           const GameShape& game, BonusMode mode);
// The same in draws 0..lastDraw of `h` (those it holds), each draw counted in
// its own era's shape. The chart holds the numbers of the era of its last
// draw, and the range spans them alone; a number of that era not yet in play
// on earlier draws is in play for fewer draws than the chart holds.
FrequencyChartResult ComputeFrequencyChart(const DrawHistory& h, int lastDraw, BonusMode mode);

// The numbers of the chart in play for fewer of its draws than it holds,
// in ascending order; none on a chart whose draws share one range.
std::vector<int> PartlyInPlay(const FrequencyChartResult& r);

}  // namespace morvane
