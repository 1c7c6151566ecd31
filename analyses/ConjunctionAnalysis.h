#pragma once
#include <array>

#include "analyses/FrequencyAnalysis.h"
#include "history/DrawHistory.h"

namespace morvane {

// A left click on the chart is taken only inside these bounds.
bool ConjunctionClickAccepted(int x, int y);
// The number whose band holds the stored click x (55..618).
int NumberAtPickX(int pickX);
// Any stored click x at or above this stands for no pending click.
inline constexpr int kNoPick = 1000;
inline constexpr int kPickLimit = 650;

struct ConjunctionResult {
    // count[m]: draws of the period holding both the tested number and m;
    // the tested number's own entry is 0. Index 0 unused.
    std::array<int, 48> count{};
    int drawn = 0;  // draws of the period in which the tested number was drawn
    CountScale scale;
};

// Counts positions 1..bonusMode of rows firstRow..104 in which `number` stands.
ConjunctionResult ComputeConjunction(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                     int number, int bonusMode);

}  // namespace morvane
