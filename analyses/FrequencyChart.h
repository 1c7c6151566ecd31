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
};

// Counts the positions that `mode` counts in archive draws 0..lastDraw.
FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           const GameShape& game, BonusMode mode);
// The same in draws 0..lastDraw of `h` (those it holds), each draw counted in
// its own era's shape; the range spans the numbers of the game as played now,
// so a number not yet in play at lastDraw counts 0.
FrequencyChartResult ComputeFrequencyChart(const DrawHistory& h, int lastDraw, BonusMode mode);

}  // namespace morvane
