#include "screens/analyses/FrequencyChartPlot.h"

#include <cmath>

namespace morvane {

FrequencyChartPlot PlotFrequencyChart(const FrequencyChartResult& r, int numbers,
                                      const FrequencyChartLayout& layout) {
    FrequencyChartPlot plot;
    const int spread = r.range.highest - r.range.lowest;
    if (spread > 0) {
        plot.scale = static_cast<double>(layout.height) / spread;
        if (plot.scale < layout.leastScale) plot.scale = layout.leastScale;
        plot.labelStep = static_cast<int>(16.0 / plot.scale) + 1;
        // The tick heights accumulate the scale, one unit of count at a time.
        int level = 0;
        int value = r.range.lowest;
        double acc = 0.0;
        while (level + plot.scale < layout.stopBelow) {
            acc += plot.scale;
            level = static_cast<int>(acc);
            ++value;
            if (level < layout.drawBelow) plot.ticks.push_back({level, value, value % plot.labelStep == 0});
        }
    }

    // Bar heights in exact integer arithmetic: the floating product of count
    // and scale can fall just short of a whole pixel (for a spread of 41 the
    // tallest bar would come out 330 high). Beyond the spread at which the
    // scale reaches its floor, heights are counts times that floor.
    const int floorSpread = static_cast<int>(std::lround(layout.height / layout.leastScale));
    const int perFloorPixel = static_cast<int>(std::lround(1.0 / layout.leastScale));
    const BarPlacement bars = BarsFor(numbers);
    for (int n = 1; n <= numbers; ++n) {
        const int above = r.count[n] - r.range.lowest;
        const int h = spread == 0             ? 0
                      : spread > floorSpread ? above / perFloorPixel
                                             : above * layout.height / spread;
        plot.bars[n] = {bars.BarX(n), bars.BarTop(h), r.count[n] != r.range.lowest};
    }
    return plot;
}

}  // namespace morvane
