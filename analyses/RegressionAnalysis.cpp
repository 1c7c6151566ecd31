/*
 * Fits a straight line to whether a number was drawn, over five periods that all end at the newest
 * draw. ComputeRegression marks each draw 0 or 1 once, then hands FitPeriod overlapping slices of
 * that record. FitPeriod works out slope, correlation, factor and frequency and stores the
 * displayed ones as padded text too, with dashes for a value that is undefined.
 */
#include "analyses/RegressionAnalysis.h"

#include <algorithm>
#include <cmath>

#include "analyses/FixedPoint.h"
#include "analyses/FrequencyAnalysis.h"
#include "analyses/Periods.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// One draw or none: its frequency only, and every other value undefined.
PeriodRegression FitTooShort(PeriodRegression p, const std::uint8_t* series) {
    // The length is tested first, so an empty series is not read.
    p.meanY = p.length == 1 && series[1] ? 1 : 0;
    p.frequency = p.meanY * 100;
    p.correlationText = PadLeft("--.---", 8);
    p.determinationText = "{--.---%}";
    p.factorText = " ---.--";
    p.frequencyText = PadLeft(FixedText(p.frequency, 2), 5) + "%";
    return p;
}

}  // namespace

PeriodRegression FitPeriod(const std::uint8_t* series, int n, int firstRow) {
    PeriodRegression p;
    p.firstRow = firstRow;
    p.length = n;
    // A single draw would make sxx 0 and the slope a division by zero.
    if (n < 2) return FitTooShort(p, series);
    double sumX = 0, sumY = 0;
    for (int k = 1; k <= n; ++k) {
        sumX += k;
        sumY += series[k] ? 1 : 0;
    }
    p.meanX = sumX / n;
    p.meanY = sumY / n;
    for (int k = 1; k <= n; ++k) {
        const double dx = k - p.meanX, dy = (series[k] ? 1 : 0) - p.meanY;
        p.sxy += dx * dy;
        p.sxx += dx * dx;
        p.syy += dy * dy;
    }
    p.slope = p.sxy / p.sxx;
    p.intercept = p.meanY - p.slope * p.meanX;
    const double covariance = p.sxy / n;
    const double sigmaX = std::sqrt(p.sxx / n), sigmaY = std::sqrt(p.syy / n);
    // A number drawn in all draws of the period or in none has no spread in y; the slope is then
    // 0, but the correlation would divide by zero.
    p.correlationDefined = sigmaX != 0 && sigmaY != 0;
    if (p.correlationDefined) p.correlation = covariance / sigmaX / sigmaY;
    p.newestValue = n * p.slope + p.intercept;
    // The intercept cancels, so this is the slope again apart from rounding.
    const double perDraw = (p.newestValue - p.intercept) / n;
    p.factorDefined = std::fabs(perDraw) < 10;
    if (p.factorDefined) p.factor = perDraw * 1000;
    p.frequency = p.meanY * 100;

    if (p.correlationDefined) {
        p.correlationText = PadLeft(FixedText(p.correlation, 4), 8);
        // The square is shown as a percentage: a correlation of 0.5 gives {25.000%}.
        p.determinationText = std::string("{")
                                  .append(PadLeft(FixedText(p.correlation * p.correlation * 100, 3), 6))
                                  .append("%}");
    } else {
        p.correlationText = PadLeft("--.---", 8);
        p.determinationText = "{--.---%}";
    }
    p.factorText = p.factorDefined ? PadLeft(FixedText(p.factor, 2), 7) : " ---.--";
    p.frequencyText = PadLeft(FixedText(p.frequency, 2), 5) + "%";
    return p;
}

RegressionResult ComputeRegression(const std::array<Draw, kBlankRow + 1>& rows, int number,
                                   const GameShape& game, BonusMode mode) {
    std::array<int, 6> lengths{};
    std::copy(PeriodLength.begin(), PeriodLength.end(), lengths.begin());
    return ComputeRegression(RowsFrom(rows, 1), lengths, number, game, mode);
}

RegressionResult ComputeRegression(std::span<const Draw> draws, const std::array<int, 6>& lengths, int number,
                                   const GameShape& game, BonusMode mode) {
    RegressionResult r;
    const int positions = game.CountedPositions(mode);
    const int n = static_cast<int>(draws.size());
    // The extra entry lets rows count from 1, as FitPeriod expects of its series.
    r.drawn.assign(draws.size() + 1, 0);
    for (int row = 1; row <= n; ++row)
        for (int j = 1; j <= positions; ++j)
            if (draws[row - 1][j] == number) r.drawn[row] = 1;
    for (int p = 1; p <= 5; ++p) {
        // With 104 draws and a length of 26, s is 79 and series[1] is drawn[79]. A length of 0
        // gives s = n + 1, which still points inside the record, and FitPeriod reads nothing from
        // it.
        const int s = n - lengths[p] + 1;
        // series[k] is row s + k - 1, so the series starts one before row s.
        r.periods[p] = FitPeriod(r.drawn.data() + s - 1, lengths[p], s);
    }
    // Seven counted positions out of 47 numbers give 700 / 47 = 14.89.
    r.expectedFrequency = 100.0 * positions / game.numbers;
    r.expectedText = std::string("{").append(PadLeft(FixedText(r.expectedFrequency, 2), 5)).append("%}");
    return r;
}

}  // namespace morvane
