#include "analyses/OverdueRating.h"

#include "analyses/Periods.h"
#include "analyses/RealTruncation.h"

namespace morvane {

OverdueResult ComputeOverdue(const std::array<Draw, kBlankRow + 1>& rows, const GameShape& game,
                             BonusMode mode) {
    OverdueResult r;
    const int positions = game.CountedPositions(mode);
    const double expected = positions / static_cast<double>(game.numbers);
    for (int k = 1; k <= 5; ++k) {
        std::array<int, 256> count{};
        for (int row = PeriodFirstRow[k]; row < PeriodFirstRow[k + 1]; ++row)
            for (int j = 1; j <= positions; ++j) ++count[rows[row][j]];
        for (int n = 1; n <= game.numbers; ++n)
            r.score[n] -= k * (static_cast<double>(count[n]) / PeriodHalfLength[k] - expected);
    }

    double lowest = 0.0, highest = -200.0;
    for (int n = 1; n <= game.numbers; ++n) {
        if (r.score[n] < lowest) lowest = r.score[n];
        if (r.score[n] > highest) highest = r.score[n];
    }
    if (lowest < 0) {
        highest -= lowest;
        for (int n = 1; n <= game.numbers; ++n) r.score[n] -= lowest;
        lowest = 0;
    }
    r.range = highest - lowest;
    // Equal scores leave no range to spread over the scale: every rating stays 0.
    // Scores that are equal as fractions may differ in their last bit, so a
    // range below the noise level counts as none.
    if (r.range < kNoiseLevel) {
        r.range = 0;
        return r;
    }
    r.stepsPerScore = TruncateReal(kRatingSteps / r.range);
    if (r.stepsPerScore == 0) r.stepsPerScore = 1;
    for (int n = 1; n <= game.numbers; ++n)
        r.steps[n] = kRatingGrain * TruncateReal(r.score[n] * (r.stepsPerScore * (1.0 / kRatingGrain)));
    return r;
}

}  // namespace morvane
