#pragma once
#include <array>

#include "history/DrawHistory.h"

namespace morvane {

// The 0..10 rating of every number, from its weighted recent frequencies.
struct OverdueResult {
    std::array<double, 48> score{};  // after the shift: the hottest number has 0; index 0 unused
    double range = 0;                // highest score minus lowest
    int pixelFactor = 1;             // pixels per unit of score
    std::array<int, 48> height{};    // bar heights in pixels, multiples of 4
};

// Sub-period k (1..5) runs from the first row of period k to the row before
// that of period k + 1, weighted k and divided by the half length of period k.
OverdueResult ComputeOverdue(const std::array<Draw, kBlankRow + 1>& rows, int bonusMode);

}  // namespace morvane
