#include "analyses/FrequencyChart.h"

namespace morvane {

FrequencyChartResult ComputeFrequencyChart(const std::vector<Draw>& archive, int lastDraw,
                                           int bonusMode) {
    FrequencyChartResult r;
    for (int i = 0; i <= lastDraw; ++i)
        for (int p = 1; p <= bonusMode; ++p) ++r.count[archive[i][p]];

    r.highest = 1;
    r.lowest = 32000;
    for (int n = 1; n <= kNumbers; ++n) {
        if (r.count[n] > r.highest) r.highest = r.count[n];
        if (r.count[n] < r.lowest) r.lowest = r.count[n];
    }

    const int spread = r.highest - r.lowest;
    if (spread > 0) {
        r.scale = 331.0 / spread;
        if (r.scale < 0.1) r.scale = 0.1;
        r.labelStep = static_cast<int>(16.0 / r.scale) + 1;
        // The tick heights accumulate the scale, one unit of count at a time.
        int level = 0;
        int value = r.lowest;
        double acc = 0.0;
        while (level + r.scale < 350.0) {
            acc += r.scale;
            level = static_cast<int>(acc);
            ++value;
            if (level < 335) r.ticks.push_back({level, value, value % r.labelStep == 0});
        }
    }

    // Bar heights in exact integer arithmetic: the floating product of count
    // and scale can fall just short of a whole pixel (for a spread of 41 the
    // tallest bar would come out 330 high). Beyond a spread of 3310 the scale
    // is at its floor of a tenth of a pixel per unit.
    const bool floorScale = spread > 3310;
    for (int n = 1; n <= kNumbers; ++n) {
        const int above = r.count[n] - r.lowest;
        const int h = spread == 0 ? 0 : floorScale ? above / 10 : above * 331 / spread;
        r.bars[n] = {12 * n + 49, h == 0 ? 356 : 355 - h, r.count[n] != r.lowest};
    }
    return r;
}

}  // namespace morvane
