#include "analyses/screens/ConjunctionAnalyzerScreen.h"

#include <array>

#include "analyses/ConjunctionAnalysis.h"
#include "analyses/Periods.h"
#include "analyses/screens/BarChart.h"
#include "analyses/screens/ControlButtons.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
ConjunctionAnalyzerScreen::ConjunctionAnalyzerScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::ConjunctionAnalyzer, std::move(caption), "menu3", kBonusButtons),
      pickX_(kNoPick) {
    state().PeriodChoice = 1;
}

void ConjunctionAnalyzerScreen::LeftButtonDown(int x, int y) {
    pickX_ = x;
    if (ConjunctionClickAccepted(x, y)) InvalidateDrawingArea();
    else pickX_ = kNoPick;
}

void ConjunctionAnalyzerScreen::Paint(DeviceContext& dc) {
    SharedState& s = state();
    // The stored click picks the number again on every paint.
    if (pickX_ < kPickLimit) s.TestedNumber = NumberAtPickX(pickX_);

    const bool known = s.PeriodChoice >= 1 && s.PeriodChoice <= 5;
    const int firstRow = known ? PeriodFirstRow[s.PeriodChoice] : PeriodFirstRow[1];
    const ConjunctionResult r =
        ComputeConjunction(s.history.RecentDraws, firstRow, s.TestedNumber, s.BonusMode);

    BarChart chart{.numberColour = colour::Maroon,
                   .highlighted = s.TestedNumber,
                   .highlightColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           d.TextOut(160, 5, s.BonusMode == 8 ? "Included" : "Excluded", 8);
                           d.SetTextColor(colour::Maroon);
                           if (known) d.TextOut(230, 5, PeriodChartLabel[s.PeriodChoice]);
                           d.SetTextColor(colour::Yellow);
                           d.TextOut(480, 5, FormatNumber(s.TestedNumber, 2), 2);
                           d.TextOut(558, 5, FormatNumber(r.drawn, 3), 3);
                           d.SetTextColor(colour::Purple);
                           d.TextOut(420, 5, "Number:");
                           d.TextOut(510, 5, "Drawn:");
                           d.TextOut(45, 5, "Bonus Numbers:");
                           d.TextOut(590, 5, r.drawn == 1 ? "Time" : "Times");
                       },
                   .scaleLabelX = 8,
                   .tickRight = 40,
                   .scaleLabelColour = colour::Purple,
                   .tickColour = colour::Purple,
                   .barColour = colour::Navy,
                   .guideLeft = 44};
    for (const ScaleMark& m : ScaleMarks(r.scale, 360, 340))
        if (m.labelled) chart.scale.push_back({355 - m.y, 36, FormatNumber(m.value, 3).substr(0, 3)});
    chart.scale.push_back({356, chart.tickRight, FormatNumber(r.scale.lowest, 3).substr(0, 3)});
    for (int n = kNumbers; n >= 1; --n) {
        if (n == s.TestedNumber) continue;
        const int y = ScaledBarTop(r.count[n], r.scale.lowest, r.scale.scale);
        chart.bars.push_back({12 * n + 49, y, r.count[n] != r.scale.lowest, y});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
