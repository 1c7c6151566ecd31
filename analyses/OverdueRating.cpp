/*
 * Rates numbers by how far their recent frequency falls short of the expected one. Five stretches
 * of draws are tallied and weighted into a score, negative scores are shifted up so that the
 * lowest becomes 0, and the spread is cut into whole rating steps. Frequent numbers lose score and
 * so end up low.
 */
#include "analyses/OverdueRating.h"

#include <algorithm>

#include "analyses/FrequencyAnalysis.h"
#include "analyses/Periods.h"
#include "analyses/RealTruncation.h"

namespace morvane {

OverdueResult ComputeOverdue(const std::array<Draw, kBlankRow + 1>& rows, const GameShape& game,
                             BonusMode mode) {
    std::array<int, 6> lengths{};
    std::copy(PeriodLength.begin(), PeriodLength.end(), lengths.begin());
    return ComputeOverdue(RowsFrom(rows, 1), lengths, game, mode);
}

OverdueResult ComputeOverdue(std::span<const Draw> draws, const std::array<int, 6>& lengths,
                             const GameShape& game, BonusMode mode) {
    OverdueResult r;
    const int positions = game.CountedPositions(mode);
    const double expected = positions / static_cast<double>(game.numbers);
    const int total = static_cast<int>(draws.size());
    for (int k = 1; k <= 5; ++k) {
        const int half = lengths[k] / 2;
        if (half == 0) continue;
        std::array<int, 256> count{};
        const int next = k < 5 ? lengths[k + 1] : 0;
        // With 104 draws and lengths 104 and 52, the first stretch is indices 0..51; stopping
        // where the next period starts keeps a draw from being tallied twice.
        for (int row = total - lengths[k]; row < total - next; ++row)
            for (int j = 1; j <= positions; ++j) ++count[draws[row][j]];
        for (int n = 1; n <= game.numbers; ++n)
            r.score[n] -= k * (static_cast<double>(count[n]) / half - expected);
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
    // A range of 2.5 gives 331 / 2.5 = 132.4, cut to 132; a range above 331 would give 0, hence
    // the minimum of 1.
    r.stepsPerScore = TruncateReal(kRatingSteps / r.range);
    if (r.stepsPerScore == 0) r.stepsPerScore = 1;
    for (int n = 1; n <= game.numbers; ++n)
        r.steps[n] = kRatingGrain * TruncateReal(r.score[n] * (r.stepsPerScore * (1.0 / kRatingGrain)));
    return r;
}

}  // namespace morvane
