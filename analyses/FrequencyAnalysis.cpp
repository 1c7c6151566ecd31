#include "analyses/FrequencyAnalysis.h"

namespace morvane {

CountScale ScaleForCounts(const std::array<int, 48>& count, double span, int skip) {
    CountScale s;
    s.highest = 1;
    s.lowest = 32000;
    for (int n = 1; n <= kNumbers; ++n) {
        if (n == skip) continue;
        if (count[n] > s.highest) s.highest = count[n];
        if (count[n] < s.lowest) s.lowest = count[n];
    }
    // All counts equal (possible once a number is left out): no spread to
    // divide by.
    const int spread = s.highest - s.lowest;
    s.scale = spread > 0 ? static_cast<int>(span / spread) : static_cast<int>(span);
    if (s.scale == 0) s.scale = 1;
    s.labelStep = static_cast<int>(16.0 / s.scale) + 1;
    return s;
}

std::vector<ScaleMark> ScaleMarks(const CountScale& s, int stopBelow, int drawBelow) {
    std::vector<ScaleMark> marks;
    int y = 0;
    int value = s.lowest;
    while (y + s.scale < stopBelow) {
        y += s.scale;
        ++value;
        if (y < drawBelow) marks.push_back({y, value, value % s.labelStep == 0});
    }
    return marks;
}

FrequencyResult ComputeFrequency(const std::array<Draw, kBlankRow + 1>& rows, int firstRow,
                                 int bonusMode) {
    FrequencyResult r;
    for (int row = firstRow; row <= kRingSize; ++row)
        for (int p = 1; p <= bonusMode; ++p) ++r.count[rows[row][p]];
    r.scale = ScaleForCounts(r.count, 331.0);
    return r;
}

}  // namespace morvane
