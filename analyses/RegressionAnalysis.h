#pragma once
#include <array>
#include <string>

#include "history/DrawHistory.h"

namespace morvane {

// The least-squares fit of one period's 0/1 drawing record of a number.
struct PeriodRegression {
    int firstRow = 0, length = 0;
    double meanX = 0, meanY = 0;
    double sxy = 0, sxx = 0, syy = 0;
    double slope = 0, intercept = 0;
    bool correlationDefined = false;
    double correlation = 0;
    double newestValue = 0;  // the fitted value at the newest draw
    bool factorDefined = false;
    double factor = 0;       // the slope in thousandths per draw
    double frequency = 0;    // per cent of the period's draws

    std::string correlationText;    // 8 characters
    std::string determinationText;  // 9 characters
    std::string factorText;         // 7 characters
    std::string frequencyText;      // 6 characters
};

struct RegressionResult {
    std::array<bool, kRingSize + 1> drawn{};  // rows 1..104
    std::array<PeriodRegression, 6> periods;   // 1..5: the last 104, 52, 26, 13, 6 draws
    double expectedFrequency = 0;              // per cent of draws a number is expected in
    std::string expectedText;                  // "{17.02%}" or "{14.89%}"
};

// Fits one 0/1 series (series[1..n] oldest to newest) that starts at row `firstRow`.
PeriodRegression FitPeriod(const bool* series, int n, int firstRow);

// Searches the positions that `mode` counts in rows 1..104 for `number` and
// fits the five periods.
RegressionResult ComputeRegression(const std::array<Draw, kBlankRow + 1>& rows, int number,
                                   const GameShape& game, BonusMode mode);

}  // namespace morvane
