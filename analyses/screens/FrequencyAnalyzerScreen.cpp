#include "analyses/screens/FrequencyAnalyzerScreen.h"

#include "analyses/FrequencyAnalysis.h"
#include "analyses/Periods.h"
#include "analyses/screens/BarChart.h"
#include "analyses/screens/ControlButtons.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {

FrequencyAnalyzerScreen::FrequencyAnalyzerScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::FrequencyAnalyzer, std::move(caption), "menu1", kWideBonusButtons) {
    state().PeriodChoice = 1;
}

void FrequencyAnalyzerScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const bool known = s.PeriodChoice >= 1 && s.PeriodChoice <= 5;
    const int firstRow = known ? PeriodFirstRow[s.PeriodChoice] : PeriodFirstRow[1];
    const FrequencyResult r = ComputeFrequency(s.history.RecentDraws, firstRow, s.BonusMode);

    BarChart chart{.numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           d.TextOut(265, 5, s.BonusMode == 8 ? "Included" : "Excluded", 8);
                           d.SetTextColor(colour::Maroon);
                           if (known) d.TextOut(450, 5, PeriodChartLabel[s.PeriodChoice]);
                           d.SetTextColor(colour::Navy);
                           d.TextOut(150, 5, "Bonus Numbers:");
                       },
                   .scaleLabelX = 8,
                   .tickRight = 39,
                   .scaleLabelColour = colour::Navy,
                   .tickColour = colour::Purple,
                   .barColour = colour::Purple,
                   .guideLeft = 41};
    for (const ScaleMark& m : ScaleMarks(r.scale)) {
        const std::string label = m.labelled ? FormatNumber(m.value, 3).substr(0, 3) : "";
        chart.scale.push_back({355 - m.y, m.labelled ? 35 : 37, label});
    }
    chart.scale.push_back({358, chart.tickRight, FormatNumber(r.scale.lowest, 3).substr(0, 3)});
    for (int n = kNumbers; n >= 1; --n) {
        const int y = ScaledBarTop(r.count[n], r.scale.lowest, r.scale.scale);
        chart.bars.push_back({12 * n + 49, y, r.count[n] != r.scale.lowest, y});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
