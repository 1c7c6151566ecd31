#pragma once
#include <array>

#include "analyses/FrequencyAnalysis.h"
#include "history/DrawHistory.h"

namespace morvane {

struct ConjunctionResult {
    // count[m]: draws of the period holding both the tested number and m;
    // the tested number's own entry is 0.
    NumberCounts count{};
    int drawn = 0;  // draws of the period in which the tested number was drawn
    CountRange range;  // over every number but the tested one
};

// Counts the positions that `mode` counts in the draws in which `number` stands.
ConjunctionResult ComputeConjunction(std::span<const Draw> draws, int number, const GameShape& game,
                                     BonusMode mode);
// The same for rows firstRow..104 of the working table.
ConjunctionResult ComputeConjunction(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                     int number, const GameShape& game, BonusMode mode);

}  // namespace morvane
