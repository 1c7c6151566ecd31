#pragma once
#include <array>
#include <vector>

#include "history/DrawHistory.h"

namespace morvane {

// A count axis stretched so that the lowest and highest counts span it.
struct CountScale {
    int lowest = 0;
    int highest = 1;
    int scale = 1;      // pixels per unit of count
    int labelStep = 1;  // every labelStep-th value carries a number
};

// The scale of counts 1..47 (index 0 unused) over `span` pixels, leaving
// out the number `skip` (0 leaves out none). When every count is the same
// the scale is the whole span, so all bars stand at the axis.
CountScale ScaleForCounts(const std::array<int, 48>& count, double span, int skip = 0);

struct ScaleMark {
    int y;      // height above the axis in pixels
    int value;  // the count the mark stands for
    bool labelled;
};

// The marks of the vertical axis: one per unit above `lowest`, while the next
// mark stays below `stopBelow` and is drawn only under `drawBelow`.
std::vector<ScaleMark> ScaleMarks(const CountScale& s, int stopBelow = 350, int drawBelow = 335);

struct FrequencyResult {
    std::array<int, 48> count{};  // index 0 unused
    CountScale scale;
};

// Counts positions 1..bonusMode of rows firstRow..104 of the working table.
FrequencyResult ComputeFrequency(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                 int bonusMode);

}  // namespace morvane
