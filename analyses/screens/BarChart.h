#pragma once
// The bar chart of the frequency, conjunction, overdue and frequency-chart
// screens: the grey field in its red frame, the green axes, the numbers
// 1..47 under the base line, a scale up the left side, and one bar per
// number with a dotted guide back to the scale. Each screen supplies its
// own numbers and colours; the drawing order is fixed, since later parts
// overlap earlier ones.
#include <functional>
#include <string>
#include <vector>

#include "framework/DeviceContext.h"

namespace morvane {

struct BarChart {
    // A mark on the scale at row `y`, a one-pixel line from `left` to the
    // axis (none when `left` is the axis), its label eight rows above.
    struct Tick {
        int y;
        int left;
        std::string label;
    };
    // A bar from the base line up to `top`; a guide, when `guide`, on row `guideY`.
    struct Bar {
        int x, top;
        bool guide;
        int guideY;
    };

    Rgb numberColour;                         // the labels 1..47
    int highlighted = 0;                      // a number labelled in highlightColour
    Rgb highlightColour = colour::Yellow;
    std::function<void(DeviceContext&)> headings;  // texts above the chart, drawn before the axis
    int scaleLabelX;
    int tickRight;                            // where the marks end, left out
    Rgb scaleLabelColour, tickColour;
    std::vector<Tick> scale = {};             // in drawing order
    Rgb barColour;
    int guideLeft;
    std::vector<Bar> bars = {};               // in drawing order
};

void DrawBarChart(DeviceContext& dc, const BarChart& chart);

// The top row of a bar of `count` on a scale from `lowest`, `scale` rows a
// count; a bar of the lowest count is a stub on the base line.
inline int ScaledBarTop(int count, int lowest, int scale) {
    const int h = (count - lowest) * scale;
    return h == 0 ? 356 : 355 - h;
}

}  // namespace morvane
