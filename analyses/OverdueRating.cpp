#include "analyses/OverdueRating.h"

#include "analyses/Periods.h"
#include "analyses/RealTruncation.h"

namespace morvane {

OverdueResult ComputeOverdue(const std::array<Draw, kBlankRow + 1>& rows, int bonusMode) {
    OverdueResult r;
    const double expected = bonusMode / 47.0;
    for (int k = 1; k <= 5; ++k) {
        std::array<int, 256> count{};
        for (int row = PeriodFirstRow[k]; row < PeriodFirstRow[k + 1]; ++row)
            for (int j = 1; j <= bonusMode; ++j) ++count[rows[row][j]];
        for (int n = 1; n <= kNumbers; ++n)
            r.score[n] -= k * (static_cast<double>(count[n]) / PeriodHalfLength[k] - expected);
    }

    double lowest = 0.0, highest = -200.0;
    for (int n = 1; n <= kNumbers; ++n) {
        if (r.score[n] < lowest) lowest = r.score[n];
        if (r.score[n] > highest) highest = r.score[n];
    }
    if (lowest < 0) {
        highest -= lowest;
        for (int n = 1; n <= kNumbers; ++n) r.score[n] -= lowest;
        lowest = 0;
    }
    r.range = highest - lowest;
    // Equal scores leave no range to spread over the scale: every bar stays at 0.
    // Scores that are equal as fractions may differ in their last bit, so a
    // range below the noise level counts as none.
    if (r.range < kNoiseLevel) {
        r.range = 0;
        return r;
    }
    r.pixelFactor = TruncateReal(331.0 / r.range);
    if (r.pixelFactor == 0) r.pixelFactor = 1;
    for (int n = 1; n <= kNumbers; ++n)
        r.height[n] = 4 * TruncateReal(r.score[n] * (r.pixelFactor * 0.25));
    return r;
}

}  // namespace morvane
