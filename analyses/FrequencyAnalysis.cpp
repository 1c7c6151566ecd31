#include "analyses/FrequencyAnalysis.h"

namespace morvane {

CountRange RangeOfCounts(const NumberCounts& count, int numbers, int skip) {
    CountRange r{.lowest = 32000, .highest = 1};
    for (int n = 1; n <= numbers; ++n) {
        if (n == skip) continue;
        if (count[n] > r.highest) r.highest = count[n];
        if (count[n] < r.lowest) r.lowest = count[n];
    }
    return r;
}

FrequencyResult ComputeFrequency(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                 const GameShape& game, BonusMode mode) {
    FrequencyResult r;
    const int positions = game.CountedPositions(mode);
    for (int row = firstRow; row <= kRingSize; ++row)
        for (int p = 1; p <= positions; ++p) ++r.count[rows[row][p]];
    r.range = RangeOfCounts(r.count, game.numbers);
    return r;
}

}  // namespace morvane
