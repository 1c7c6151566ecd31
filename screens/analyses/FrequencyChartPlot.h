#pragma once
// The frequency chart's counts laid out in pixels: the lowest count stands on
// the base line and the highest reaches the chart's top. When every number
// was drawn equally often there is no spread to scale: every bar is a stub
// and the axis has no ticks.
#include <array>
#include <vector>

#include "analyses/FrequencyChart.h"
#include "screens/analyses/BarChart.h"

namespace morvane {

struct FrequencyChartLayout {
    int height = 331;         // pixels from the lowest count to the highest
    int stopBelow = 350;      // ticks stop before this height
    int drawBelow = 335;      // and are drawn only below this one
    double leastScale = 0.1;  // pixels per unit of count, at the least
};
inline constexpr FrequencyChartLayout kFrequencyChartLayout{};

struct ChartTick {
    int level;  // pixels above the base line
    int value;  // the count it stands for
    bool labelled;
};

// A bar from the base line up to `top`, with a guide line to the axis
// unless the number was drawn the fewest times.
struct ChartBar {
    int x, top;
    bool guide;
};

struct FrequencyChartPlot {
    double scale = 0.0;  // pixels per unit of count; 0 when every count is equal
    int labelStep = 1;
    std::vector<ChartTick> ticks;
    std::array<ChartBar, kMostNumbers + 1> bars{};  // index 0 unused
};

// The bars of 1..numbers stand where BarsFor(numbers) places them.
FrequencyChartPlot PlotFrequencyChart(const FrequencyChartResult& r, int numbers,
                                      const FrequencyChartLayout& layout = kFrequencyChartLayout);

}  // namespace morvane
