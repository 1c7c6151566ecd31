/*
 * Tallies how often each number stands in the counted positions of a run of draws, then takes the
 * lowest and highest tally. RowsFrom views the working table as a span, so the table form shares
 * the one count.
 */
#include "analyses/FrequencyAnalysis.h"

namespace morvane {

CountRange RangeOfCounts(const NumberCounts& count, int numbers, int skip) {
    // The first count examined replaces the large start value, as long as it is below 32000.
    CountRange r{.lowest = 32000, .highest = 1};
    for (int n = 1; n <= numbers; ++n) {
        if (n == skip) continue;
        if (count[n] > r.highest) r.highest = count[n];
        if (count[n] < r.lowest) r.lowest = count[n];
    }
    return r;
}

std::span<const Draw> RowsFrom(const std::array<Draw, kBlankRow + 1>& rows, int firstRow) {
    // The span ends at row kRingSize, so first row 99 gives 105 - 99 = 6 rows.
    return std::span<const Draw>(rows).subspan(static_cast<std::size_t>(firstRow),
                                               static_cast<std::size_t>(kRingSize + 1 - firstRow));
}

FrequencyResult ComputeFrequency(std::span<const Draw> draws, const GameShape& game, BonusMode mode) {
    FrequencyResult r;
    const int positions = game.CountedPositions(mode);
    for (const Draw& d : draws)
        for (int p = 1; p <= positions; ++p) ++r.count[d[p]];
    r.range = RangeOfCounts(r.count, game.numbers);
    return r;
}

FrequencyResult ComputeFrequency(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                 const GameShape& game, BonusMode mode) {
    return ComputeFrequency(RowsFrom(rows, firstRow), game, mode);
}

}  // namespace morvane
