#include "analyses/ConjunctionAnalysis.h"

namespace morvane {

bool ConjunctionClickAccepted(int x, int y) { return x >= 55 && x <= 618 && y >= 31 && y <= 392; }

int NumberAtPickX(int pickX) { return static_cast<int>((pickX - 55) / 12.0) + 1; }

ConjunctionResult ComputeConjunction(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                     int number, int bonusMode) {
    ConjunctionResult r;
    for (int row = firstRow; row <= kRingSize; ++row) {
        for (int j = 1; j <= bonusMode; ++j) {
            if (rows[row][j] != number) continue;
            for (int k = 1; k <= bonusMode; ++k) ++r.count[rows[row][k]];
            break;
        }
    }
    r.drawn = r.count[number];
    r.count[number] = 0;
    r.scale = ScaleForCounts(r.count, 317.0, number);
    return r;
}

}  // namespace morvane
