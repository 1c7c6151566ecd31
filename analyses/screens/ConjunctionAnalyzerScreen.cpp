/*
 * Shows how often each other number was drawn along with the tested one, as bars over the chosen
 * period. A click does no counting itself: it stores its x and asks for a repaint, and painting
 * turns that x into the tested number in the shared state. Each paint then counts afresh from the
 * recent draws, fits an axis to the range found, and hands headings, scale and bars to the common
 * chart drawing.
 */
#include "analyses/screens/ConjunctionAnalyzerScreen.h"

#include <array>

#include "analyses/ConjunctionAnalysis.h"
#include "analyses/Periods.h"
#include "analyses/screens/BarChart.h"
#include "analyses/screens/CountAxis.h"
#include "analyses/screens/ControlButtons.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

constexpr CountAxisLayout kAxis{.height = 317, .marksStopBelow = 360, .marksDrawnBelow = 340};

}  // namespace

ConjunctionAnalyzerScreen::ConjunctionAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kBonusButtons) {
    // The period lives in the shared state, so opening this screen replaces whatever choice was
    // there with the longest period.
    state().PeriodChoice = 1;
}

// The height of the click matters just for acceptance; the x alone identifies the number. A click
// elsewhere drops the stored x but leaves the tested number as it is and asks for no repaint.
void ConjunctionAnalyzerScreen::LeftButtonDown(int x, int y) {
    if (kConjunctionPicking.Accepted(x, y)) {
        pickX_ = x;
        InvalidateDrawingArea();
    } else {
        pickX_.reset();
    }
}

void ConjunctionAnalyzerScreen::Paint(DeviceContext& dc) {
    SharedState& s = state();
    // The stored click picks the number again on every paint.
    if (pickX_) s.TestedNumber = kConjunctionPicking.NumberAt(*pickX_);

    // A choice outside 1..5 has no usable first row here: entry 6 is 105, past the last row. Such
    // a choice is counted as period 1 and its label is left out.
    const bool known = s.PeriodChoice >= 1 && s.PeriodChoice <= 5;
    const int firstRow = known ? PeriodFirstRow[s.PeriodChoice] : PeriodFirstRow[1];
    const ConjunctionResult r =
        ComputeConjunction(s.history.RecentDraws, firstRow, s.TestedNumber, s.history.game, s.BonusMode);
    const CountAxis axis = AxisOver(r.range, kAxis.height);

    // The headings callback holds references to locals of this method, so the chart has to be
    // drawn before Paint returns.
    BarChart chart{.numbers = s.history.game.numbers,
                   .numberColour = colour::Maroon,
                   .highlighted = s.TestedNumber,
                   .highlightColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           d.TextOut(160, 5, s.BonusMode == BonusMode::Included ? "Included" : "Excluded", 8);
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
    // Mark heights are measured up from the base line while rows grow downwards, hence the
    // subtraction.
    for (const AxisMark& m : AxisMarks(axis, kAxis.marksStopBelow, kAxis.marksDrawnBelow))
        if (m.labelled) chart.scale.push_back({kBars.baseY - m.y, 36, FormatNumber(m.value, 3).substr(0, 3)});
    // Its left end equals tickRight, so the lowest count gets a label without a mark.
    chart.scale.push_back({kBars.baseY + 1, chart.tickRight, FormatNumber(axis.lowest, 3).substr(0, 3)});
    for (int n = s.history.game.numbers; n >= 1; --n) {
        // The tested number's own count is 0 and the range leaves it out, so a lowest count of 3
        // would give it a negative height.
        if (n == s.TestedNumber) continue;
        // Height stands for the count above the lowest: with lowest 3 and 10 rows a count, a count
        // of 7 rises 40 rows. A number at the lowest count gets no guide.
        const int y = kBars.BarTop((r.count[n] - axis.lowest) * axis.scale);
        chart.bars.push_back({kBars.BarX(n), y, r.count[n] != axis.lowest, y});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
