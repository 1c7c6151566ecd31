#include "screens/analyses/FrequencyAnalyzerScreen.h"

#include "analyses/FrequencyAnalysis.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "screens/analyses/BarChart.h"
#include "screens/analyses/ChartPeriod.h"
#include "screens/analyses/ControlButtons.h"
#include "screens/analyses/CountAxis.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

constexpr CountAxisLayout kAxis{.height = 331, .marksStopBelow = 350, .marksDrawnBelow = 335};

}  // namespace

FrequencyAnalyzerScreen::FrequencyAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kWideBonusButtons) {
    state().PeriodChoice = 1;
}

void FrequencyAnalyzerScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const GameShape& game = s.history.game;
    const BarPlacement bars = BarsFor(game.numbers);
    const ChartPeriod period = ChartPeriodOf(s.history, s.PeriodChoice);
    const FrequencyResult r = ComputeFrequency(period.draws, game, s.BonusMode);
    const CountAxis axis = AxisOver(r.range, kAxis.height);

    BarChart chart{.numbers = game.numbers,
                   .placement = bars,
                   .numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           d.TextOut(265, 5, s.BonusMode == BonusMode::Included ? "Included" : "Excluded", 8);
                           d.SetTextColor(colour::Maroon);
                           if (!period.label.empty()) d.TextOut(450, 5, period.label);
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
        chart.scale.push_back({bars.baseY - m.y, m.labelled ? 35 : 37, label});
    }
    chart.scale.push_back({bars.baseY + 3, chart.tickRight, FormatNumber(axis.lowest, 3).substr(0, 3)});
    for (int n = game.numbers; n >= 1; --n) {
        const int y = bars.BarTop((r.count[n] - axis.lowest) * axis.scale);
        chart.bars.push_back({bars.BarX(n), y, r.count[n] != axis.lowest, y});
    }
    DrawBarChart(dc, chart);
}

}  // namespace morvane
