/*
 * Fits a range of counts to whole pixels per count and walks up it to list the marks.
 */
#include "screens/analyses/CountAxis.h"

namespace morvane {

CountAxis AxisOver(const CountRange& range, double height) {
    CountAxis a;
    a.lowest = range.lowest;
    const int spread = range.highest - range.lowest;
    a.scale = spread > 0 ? static_cast<int>(height / spread) : static_cast<int>(height);
    // A spread larger than the height truncates to 0, and AxisMarks would then never advance: 317
    // / 400 becomes 1 instead.
    if (a.scale == 0) a.scale = 1;
    // Keeps labels over 16 pixels apart: scale 7 gives step 3, or 21 pixels.
    a.labelStep = static_cast<int>(16.0 / a.scale) + 1;
    return a;
}

std::vector<AxisMark> AxisMarks(const CountAxis& axis, int stopBelow, int drawBelow) {
    std::vector<AxisMark> marks;
    int y = 0;
    int value = axis.lowest;
    while (y + axis.scale < stopBelow) {
        y += axis.scale;
        ++value;
        if (y < drawBelow) marks.push_back({y, value, value % axis.labelStep == 0});
    }
    return marks;
}

}  // namespace morvane
