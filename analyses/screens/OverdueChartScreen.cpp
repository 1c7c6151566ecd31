/*
 * Charts the overdue rating of each number on a fixed scale of 0 to 10. ComputeOverdue turns the
 * recent draws and the bonus mode into bar heights in pixels, and Paint places these over the base
 * line at y 355 and hands the filled BarChart to DrawBarChart.
 */
#include "analyses/screens/OverdueChartScreen.h"

#include "analyses/OverdueRating.h"
#include "analyses/screens/BarChart.h"
#include "analyses/screens/ControlButtons.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {

OverdueChartScreen::OverdueChartScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::OverdueChart, std::move(caption), "menu4", kWideBonusButtons) {
    // Paint does not read the period, but the choice is shared, so opening this screen sets it to
    // 1 for the others too.
    state().PeriodChoice = 1;
}

void OverdueChartScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const OverdueResult r = ComputeOverdue(s.history.RecentDraws, s.BonusMode);

    BarChart chart{.numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           d.TextOut(350, 5, s.BonusMode == 8 ? "Included" : "Excluded", 8);
                           d.SetTextColor(colour::Navy);
                           d.TextOut(235, 5, "Bonus Numbers:");
                       },
                   .scaleLabelX = 18,
                   .tickRight = 39,
                   .scaleLabelColour = colour::Navy,
                   .tickColour = colour::Blue,
                   .barColour = colour::Maroon,
                   .guideLeft = 45};
    // The rating 0..10, 33 rows a point; the base line carries no mark.
    for (int i = 0; i <= 10; ++i)
        chart.scale.push_back({355 - 33 * i, i >= 1 ? 36 : chart.tickRight, FormatNumber(i, 2)});
    for (int n = kNumbers; n >= 1; --n) {
        // A height of 165 ends at y 190, level with the mark for rating 5 (355 - 33 * 5). A height
        // of 0 is put at 356, just under the base line, so the test y < 355 below fails and the
        // bar gets no guide.
        const int y = r.height[n] == 0 ? 356 : 355 - r.height[n];
        chart.bars.push_back({12 * n + 49, y, y < 355, y - 1});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
