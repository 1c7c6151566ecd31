#pragma once
#include <vector>

#include "analyses/FrequencyAnalysis.h"
#include "history/Draw.h"
#include "history/GameShape.h"

namespace morvane {

struct FrequencyChartResult {
    NumberCounts count{};
    CountRange range;
};

// Counts the positions that `mode` counts in archive draws 0..lastDraw.
FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           const GameShape& game, BonusMode mode);

}  // namespace morvane
