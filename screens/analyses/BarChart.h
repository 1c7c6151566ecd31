#pragma once
// The bar chart of the frequency, conjunction, overdue and frequency-chart
// screens: the grey field in its red frame, the green axes, the numbers
// under the base line, a scale up the left side, and one bar per
// number with a dotted guide back to the scale. Each screen supplies its
// own numbers and colours; the drawing order is fixed, since later parts
// overlap earlier ones.
#include <functional>
#include <string>
#include <vector>

#include "framework/DeviceContext.h"
#include "framework/NumberLabels.h"
#include "framework/ScreenAccessible.h"

namespace morvane {

// Where the bars stand: bars rise from the base row, one column a number,
// each number's label on the same pitch, four pixels left of its bar.
struct BarPlacement {
    int baseY = 355;
    int firstBarX = 61;  // the bar of number 1
    int barPitch = 12;
    constexpr int BarX(int number) const { return barPitch * (number - 1) + firstBarX; }
    constexpr NumberLabelRow Labels() const { return {.firstX = firstBarX - 4, .pitch = barPitch}; }
    // The top row of a bar `height` pixels high; a bar of no height is a stub
    // on the row below the base.
    constexpr int BarTop(int height) const { return height == 0 ? baseY + 1 : baseY - height; }
};

// The bars of `numbers` numbers share the width that 47 bars fill 12 pixels
// apart (x 61..613): a whole pitch of at most 12, the bars centred in that width.
constexpr BarPlacement BarsFor(int numbers) {
    constexpr BarPlacement widest{};
    constexpr int span = 46 * widest.barPitch;
    const int gaps = numbers > 1 ? numbers - 1 : 1;
    const int pitch = span / gaps < widest.barPitch ? span / gaps : widest.barPitch;
    const int used = numbers > 1 ? pitch * (numbers - 1) : 0;
    return {.baseY = widest.baseY, .firstBarX = widest.firstBarX + (span - used) / 2, .barPitch = pitch};
}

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

    int numbers;                              // bars and labels 1..numbers
    BarPlacement placement;                   // where they stand
    Rgb numberColour;                         // the labels of the numbers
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

}  // namespace morvane

namespace morvane {

// A number's bar as a screen reader is told it: its column from the bar's top
// down to its label under the base line, and what it shows.
ScreenItem BarItem(const BarPlacement& bars, int number, int top, const QString& name);

}  // namespace morvane
