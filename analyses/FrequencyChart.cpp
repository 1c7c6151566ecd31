/*
 * Tallies numbers over the archive from its first draw up to a chosen one. One form applies a
 * single game shape throughout, the other looks up the shape draw by draw, so the positions
 * counted may change along the way.
 */
#include "analyses/FrequencyChart.h"

#include <algorithm>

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

FrequencyChartResult ComputeFrequencyChart(const DrawHistory& h, int lastDraw, BonusMode mode) {
    FrequencyChartResult r;
    // An empty archive makes this -1, which skips the loop and leaves the counts at 0.
    const int last = std::min(lastDraw, static_cast<int>(h.DrawArchive.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const int positions = ShapeOfDraw(h, i).CountedPositions(mode);
        for (int p = 1; p <= positions; ++p) ++r.count[h.DrawArchive[static_cast<std::size_t>(i)][p]];
    }
    r.range = RangeOfCounts(r.count, h.game.numbers);
    return r;
}

}  // namespace morvane
