/*
 * Finds which numbers share draws with one tested number: a draw is scanned for it, and only a
 * draw that holds it adds its counted positions to the tally.
 */
#include "analyses/ConjunctionAnalysis.h"

namespace morvane {

ConjunctionResult ComputeConjunction(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                     int number, const GameShape& game, BonusMode mode) {
    return ComputeConjunction(RowsFrom(rows, firstRow), number, game, mode);
}

ConjunctionResult ComputeConjunction(std::span<const Draw> draws, int number, const GameShape& game,
                                     BonusMode mode) {
    ConjunctionResult r;
    const int positions = game.CountedPositions(mode);
    for (const Draw& d : draws) {
        for (int j = 1; j <= positions; ++j) {
            if (d[j] != number) continue;
            for (int k = 1; k <= positions; ++k) ++r.count[d[k]];
            break;
        }
    }
    // A matching draw tallies the tested number along with its companions, so its own entry is
    // read as the draw count before it is cleared.
    r.drawn = r.count[number];
    r.count[number] = 0;
    r.range = RangeOfCounts(r.count, game.numbers, number);
    return r;
}

}  // namespace morvane
