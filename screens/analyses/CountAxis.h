#pragma once
// A bar chart's count axis: the range of counts stretched over the chart's
// height in whole pixels per unit of count, and its marks.
#include <vector>

#include "analyses/FrequencyAnalysis.h"

namespace morvane {

// How tall a chart's count axis stands, and where its marks stop.
struct CountAxisLayout {
    double height;
    int marksStopBelow;   // no mark at or above this height
    int marksDrawnBelow;  // marks are drawn only below this one
};

struct CountAxis {
    int lowest = 0;     // the count on the base line
    int scale = 1;      // pixels per unit of count
    int labelStep = 1;  // every labelStep-th value carries a number
};

// Spreads `range` over `height` pixels. When every count is the same the
// scale is the whole height, so all bars stand at the base line.
CountAxis AxisOver(const CountRange& range, double height);

struct AxisMark {
    int y;      // height above the base line in pixels
    int value;  // the count the mark stands for
    bool labelled;
};

// One mark per unit above `lowest`, while the next mark stays below
// `stopBelow`; marks at or above `drawBelow` are left out.
std::vector<AxisMark> AxisMarks(const CountAxis& axis, int stopBelow, int drawBelow);

}  // namespace morvane
