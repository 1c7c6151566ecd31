/*
 * Charts how often each number was drawn up to the selected draw of the archive.
 * ComputeFrequencyChart does the arithmetic and returns ticks and bars already placed in pixels;
 * Paint moves them into a BarChart, adds the headings and passes it to DrawBarChart. The selected
 * draw, the bonus mode and the closing date text come from the shared state.
 */
#include "analyses/screens/FrequencyChartScreen.h"

#include <array>

#include "analyses/FrequencyChart.h"
#include "analyses/screens/BarChart.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// The row starts at x 373, which leaves room for the From and To dates on its left at the same
// height. Each button begins where the one before it ends: 373 + 95 = 468. Exit carries
// ExitSubScreen, which the command table gives to a different handler than Button::Exit.
constexpr std::array<ButtonLayout, 3> kButtons{{
    {Button::BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
    {Button::BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
    {Button::ExitSubScreen, "Exit", 563, 396, 70, 40},
}};

}  // namespace

FrequencyChartScreen::FrequencyChartScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::FrequencyChart, std::move(caption), "menu_1", kButtons) {}

void FrequencyChartScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const FrequencyChartResult r =
        ComputeFrequencyChart(s.history.DrawArchive, s.SelectedDraw, s.BonusMode);

    // The headings lambda holds a reference to the local s, so the chart must be drawn before
    // Paint returns and must not be kept.
    BarChart chart{.numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Navy);
                           d.TextOut(50, 5, "Number of Times Numbers Drawn");
                           d.TextOut(5, 395, "From:");
                           d.TextOut(22, 415, "To:");
                           d.TextOut(325, 5, "Bonus Numbers:");
                           d.SetTextColor(colour::Blue);
                           d.TextOut(440, 5, s.BonusMode == 7 ? "Excluded" : "Included");
                           d.TextOut(51, 395, "Friday June 10, 1994");
                           d.TextOut(51, 415, s.DateCountText);
                       },
                   .scaleLabelX = 3,
                   .tickRight = 39,
                   .scaleLabelColour = colour::Purple,
                   .tickColour = colour::Purple,
                   .barColour = colour::Purple,
                   .guideLeft = 41};
    // Levels count upwards from the base line at y 355, so a level of 100 lies at y 255. Labelled
    // ticks start 2 pixels further left than plain ones.
    for (const ChartTick& t : r.ticks) {
        const std::string label = t.labelled ? FormatNumber(t.value, 4).substr(0, 4) : "";
        chart.scale.push_back({355 - t.level, t.labelled ? 35 : 37, label});
    }
    chart.scale.push_back({363, chart.tickRight, FormatNumber(r.lowest, 4).substr(0, 4)});
    for (int n = kNumbers; n >= 1; --n) {
        const ChartBar& b = r.bars[n];
        chart.bars.push_back({b.x, b.top, b.guide, b.top});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
