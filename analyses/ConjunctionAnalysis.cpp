#include "analyses/ConjunctionAnalysis.h"

namespace morvane {

ConjunctionResult ComputeConjunction(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                     int number, const GameShape& game, BonusMode mode) {
    ConjunctionResult r;
    const int positions = game.CountedPositions(mode);
    for (int row = firstRow; row <= kRingSize; ++row) {
        for (int j = 1; j <= positions; ++j) {
            if (rows[row][j] != number) continue;
            for (int k = 1; k <= positions; ++k) ++r.count[rows[row][k]];
            break;
        }
    }
    r.drawn = r.count[number];
    r.count[number] = 0;
    r.range = RangeOfCounts(r.count, game.numbers, number);
    return r;
}

}  // namespace morvane
