#pragma once
#include <array>
#include <span>

#include "history/DrawHistory.h"

namespace morvane {

// Counts indexed by number 1..numbers; index 0 unused.
using NumberCounts = std::array<int, kMostNumbers + 1>;

// The fewest and most times any number was counted. `highest` is at least 1,
// so that a chart of nothing drawn still has a spread to show.
struct CountRange {
    int lowest = 0;
    int highest = 1;
};

// The range of the counts of 1..numbers, leaving out the number `skip` (0
// leaves out none).
CountRange RangeOfCounts(const NumberCounts& count, int numbers, int skip = 0);

struct FrequencyResult {
    NumberCounts count{};
    CountRange range;
};

// Counts the positions that `mode` counts in `draws`.
FrequencyResult ComputeFrequency(std::span<const Draw> draws, const GameShape& game, BonusMode mode);
// The same for rows firstRow..104 of the working table.
FrequencyResult ComputeFrequency(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                 const GameShape& game, BonusMode mode);

// Rows firstRow..104 of the working table, oldest first.
std::span<const Draw> RowsFrom(const std::array<Draw, kBlankRow + 1>& rows, int firstRow);

}  // namespace morvane
