#pragma once
#include <array>
#include <vector>

#include "history/Draw.h"

namespace morvane {

// A scale mark of the chart's vertical axis.
struct ChartTick {
    int level;  // pixels above the axis
    int value;  // the count it stands for
    bool labelled;
};

// A bar of the chart: from the axis (y 355) up to `top`, with a guide line
// to the vertical axis unless the number was drawn the fewest times.
struct ChartBar {
    int x, top;
    bool guide;
};

struct FrequencyChartResult {
    std::array<int, 48> count{};  // index 0 unused
    int highest = 1, lowest = 0;
    double scale = 0.0;  // pixels per unit of count; 0 when every count is equal
    int labelStep = 1;
    std::vector<ChartTick> ticks;
    std::array<ChartBar, 48> bars{};  // index 0 unused
};

// Counts positions 1..bonusMode of archive draws 0..lastDraw and lays out the
// chart so that the lowest count stands on the axis and the highest reaches
// 331 pixels above it. When every number was drawn equally often there is no
// spread to scale: every bar is a stub and the axis has no ticks.
FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           int bonusMode);

}  // namespace morvane
