#include "analyses/FrequencyChart.h"

namespace morvane {

FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           const GameShape& game, BonusMode mode) {
    FrequencyChartResult r;
    const int positions = game.CountedPositions(mode);
    for (int i = 0; i <= lastDraw; ++i)
        for (int p = 1; p <= positions; ++p) ++r.count[archive[i][p]];
    r.range = RangeOfCounts(r.count, game.numbers);
    return r;
}

}  // namespace morvane
