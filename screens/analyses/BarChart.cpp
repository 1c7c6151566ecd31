/*
 * Paints a filled-in BarChart on a device context and works out the rectangle by which a screen
 * reader finds one bar. Both rely on BarPlacement, so the rectangles match the painted bars only
 * if both get the same placement.
 */
#include "screens/analyses/BarChart.h"

#include <algorithm>

#include "framework/Primitives.h"

namespace morvane {

void DrawBarChart(DeviceContext& dc, const BarChart& chart) {
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    // The axes have fixed positions; a placement with another baseY would move the bars but not
    // this line.
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);
    WriteNumberLabels(dc, chart.placement.Labels(), chart.numbers, chart.numberColour, chart.highlighted,
                      chart.highlightColour);
    // Calling an empty std::function throws, so a chart without headings is tested for here.
    if (chart.headings) chart.headings(dc);
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);

    dc.SetTextColor(chart.scaleLabelColour);
    for (const BarChart::Tick& t : chart.scale) {
        if (!t.label.empty()) dc.TextOut(chart.scaleLabelX, t.y - 8, t.label);
        DrawLine(dc, t.left, t.y, chart.tickRight, t.y, PenStyle::Solid, 1, chart.tickColour);
    }
    for (const BarChart::Bar& b : chart.bars) {
        DrawLine(dc, b.x, chart.placement.baseY, b.x, b.top, PenStyle::Solid, 3, chart.barColour);
        if (b.guide)
            DrawLine(dc, chart.guideLeft, b.guideY, b.x, b.guideY, PenStyle::Dotted, 1, colour::Magenta);
    }
}

ScreenItem BarItem(const BarPlacement& bars, int number, int top, const QString& name) {
    // At pitch 12, number 1 covers x 55..66 and number 2 starts at 67, so the columns meet without
    // overlapping.
    const int left = bars.BarX(number) - bars.barPitch / 2;
    const int labelsBottom = bars.baseY + 30;
    return {.role = QAccessible::Graphic,
            .name = name,
            .rect = QRect(QPoint(left, std::min(top, bars.baseY) - 1), QPoint(left + bars.barPitch - 1, labelsBottom))};
}

}  // namespace morvane
