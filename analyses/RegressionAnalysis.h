#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    std::vector<std::uint8_t> drawn;           // rows 1..n of the draws searched; entry 0 unused
    std::array<PeriodRegression, 6> periods;   // 1..5: the last 104, 52, 26, 13, 6 weeks' draws
    double expectedFrequency = 0;              // per cent of draws a number is expected in
    std::string expectedText;                  // "{17.02%}" or "{14.89%}"
};

// Fits one 0/1 series (series[1..n] oldest to newest) that starts at row
// `firstRow`. A series of fewer than two draws has no slope and no correlation.
PeriodRegression FitPeriod(const std::uint8_t* series, int n, int firstRow);

// Searches the positions that `mode` counts in `draws`, the draws of period
// 1 oldest first, for `number` and fits the five periods; period p is the
// newest lengths[p] of them and starts at row n - lengths[p] + 1.
RegressionResult ComputeRegression(std::span<const Draw> draws, const std::array<int, 6>& lengths, int number,
                                   const GameShape& game, BonusMode mode);
// The same for rows 1..104 of the working table and the periods of 104, 52, 26, 13 and 6 draws.
RegressionResult ComputeRegression(const std::array<Draw, kBlankRow + 1>& rows, int number,
                                   const GameShape& game, BonusMode mode);

}  // namespace morvane
