#include "analyses/RegressionAnalysis.h"

#include <cmath>

#include "analyses/FixedPoint.h"
#include "analyses/Periods.h"
#include "text/FormatNumber.h"

namespace morvane {

PeriodRegression FitPeriod(const bool* series, int n, int firstRow) {
    PeriodRegression p;
    p.firstRow = firstRow;
    p.length = n;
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
    p.correlationDefined = sigmaX != 0 && sigmaY != 0;
    if (p.correlationDefined) p.correlation = covariance / sigmaX / sigmaY;
    p.newestValue = n * p.slope + p.intercept;
    const double perDraw = (p.newestValue - p.intercept) / n;
    p.factorDefined = std::fabs(perDraw) < 10;
    if (p.factorDefined) p.factor = perDraw * 1000;
    p.frequency = p.meanY * 100;

    if (p.correlationDefined) {
        p.correlationText = PadLeft(FixedText(p.correlation, 4), 8);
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
    RegressionResult r;
    const int positions = game.CountedPositions(mode);
    for (int row = 1; row <= kRingSize; ++row)
        for (int j = 1; j <= positions; ++j)
            if (rows[row][j] == number) r.drawn[row] = true;
    for (int p = 1; p <= 5; ++p) {
        const int s = PeriodFirstRow[p];
        // series[k] is row s + k - 1, so the series starts one before row s.
        r.periods[p] = FitPeriod(r.drawn.data() + s - 1, PeriodLength[p], s);
    }
    r.expectedFrequency = 100.0 * positions / game.numbers;
    r.expectedText = std::string("{").append(PadLeft(FixedText(r.expectedFrequency, 2), 5)).append("%}");
    return r;
}

}  // namespace morvane
