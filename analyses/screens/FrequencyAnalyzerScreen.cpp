/*
 * Charts how often each number came up in the recent draws of the current game, counted from the
 * first row of the chosen period. Paint reads the shared state, has the counts computed, fits a
 * count axis to their range and fills a BarChart for DrawBarChart. Period and bonus mode live in
 * the shared state, so a change there shows at the next paint.
 */
#include "analyses/screens/FrequencyAnalyzerScreen.h"

#include "analyses/FrequencyAnalysis.h"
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

constexpr CountAxisLayout kAxis{.height = 331, .marksStopBelow = 350, .marksDrawnBelow = 335};

}  // namespace

FrequencyAnalyzerScreen::FrequencyAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kWideBonusButtons) {
    // The choice is shared between screens, so a period left by another one is replaced by 1 here.
    state().PeriodChoice = 1;
}

void FrequencyAnalyzerScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    // A choice outside 1..5 must not index the period tables: the count then starts at period 1's
    // row and the period label is left out.
    const bool known = s.PeriodChoice >= 1 && s.PeriodChoice <= 5;
    const int firstRow = known ? PeriodFirstRow[s.PeriodChoice] : PeriodFirstRow[1];
    const FrequencyResult r = ComputeFrequency(s.history.RecentDraws, firstRow, s.history.game, s.BonusMode);
    const CountAxis axis = AxisOver(r.range, kAxis.height);

    BarChart chart{.numbers = s.history.game.numbers,
                   .numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           d.TextOut(265, 5, s.BonusMode == BonusMode::Included ? "Included" : "Excluded", 8);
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
    for (const AxisMark& m : AxisMarks(axis, kAxis.marksStopBelow, kAxis.marksDrawnBelow)) {
        const std::string label = m.labelled ? FormatNumber(m.value, 3).substr(0, 3) : "";
        chart.scale.push_back({kBars.baseY - m.y, m.labelled ? 35 : 37, label});
    }
    // The lowest value is labelled 3 pixels under the base line; its tick starts at tickRight and
    // so has no length.
    chart.scale.push_back({kBars.baseY + 3, chart.tickRight, FormatNumber(axis.lowest, 3).substr(0, 3)});
    for (int n = s.history.game.numbers; n >= 1; --n) {
        // Heights are measured from axis.lowest, not from 0: with a lowest of 10 and a scale of
        // 11, a count of 13 gives (13 - 10) * 11 = 33, and a count of 10 gives 0 and no guide.
        const int y = kBars.BarTop((r.count[n] - axis.lowest) * axis.scale);
        chart.bars.push_back({kBars.BarX(n), y, r.count[n] != axis.lowest, y});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
