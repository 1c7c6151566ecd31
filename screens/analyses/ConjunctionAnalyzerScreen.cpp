/*
 * Charts how often every other number was drawn together with the tested one, and lets a click on
 * the chart choose the tested number. A click only stores its x and asks for a repaint; Paint
 * turns that x into a number and writes it to the shared state before anything is computed from
 * it. Paint then takes the draws of the period, counts them, fits the counts to an axis, fills a
 * BarChart and draws it. Last, it describes the same bars to a screen reader, so both outputs come
 * from one result.
 */
#include "screens/analyses/ConjunctionAnalyzerScreen.h"

#include <QCoreApplication>

#include "analyses/ConjunctionAnalysis.h"
#include "framework/Primitives.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "screens/analyses/BarChart.h"
#include "screens/analyses/ChartPeriod.h"
#include "screens/analyses/ControlButtons.h"
#include "screens/analyses/CountAxis.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// Marks may run one step past the highest count. With a spread of 15 the scale is 21 pixels, so
// the tallest bar is 315 high; marks are drawn up to 336, and the one at 357 is reached but
// dropped.
constexpr CountAxisLayout kAxis{.height = 317, .marksStopBelow = 360, .marksDrawnBelow = 340};

}  // namespace

ConjunctionAnalyzerScreen::ConjunctionAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kBonusButtons) {
    // Opening the screen resets the shared period to 1, the value ChoosePeriod stores for the
    // PastTwoYears command.
    state().PeriodChoice = 1;
}

// Built afresh on each call, so the click bands follow the number range of the current game.
ConjunctionPicking ConjunctionAnalyzerScreen::Picking() { return PickingFor(state().history.game.numbers); }

void ConjunctionAnalyzerScreen::LeftButtonDown(int x, int y) {
    if (Picking().Accepted(x, y)) {
        // Only x is kept, since the bands run the full height of the chart. With left at 55 and
        // bands 12 wide, x 66 gives number 1 and x 67 gives number 2.
        pickX_ = x;
        InvalidateDrawingArea();
    } else {
        // TestedNumber keeps its value, so the picture stays right without a repaint.
        pickX_.reset();
    }
}

void ConjunctionAnalyzerScreen::Paint(DeviceContext& dc) {
    SharedState& s = state();
    const GameShape& game = s.history.game;
    const BarPlacement bars = BarsFor(game.numbers);
    // The stored click picks the number again on every paint.
    if (pickX_) s.TestedNumber = Picking().NumberAt(*pickX_);

    const ChartPeriod period = ChartPeriodOf(s.history, s.PeriodChoice);
    // Must come after the stored click is applied, so that the counts, the headings and the
    // highlighted number all belong to the same TestedNumber.
    const ConjunctionResult r = ComputeConjunction(period.draws, s.TestedNumber, game, s.BonusMode);
    const CountAxis axis = AxisOver(r.range, kAxis.height);

    // The headings lambda captures the locals of Paint by reference, so the chart must not outlive
    // this call.
    BarChart chart{.numbers = game.numbers,
                   .placement = bars,
                   .numberColour = colour::Maroon,
                   .highlighted = s.TestedNumber,
                   .highlightColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           const std::string label = ScreenText::BonusLabel();
                           d.TextOut(ScreenText::After(45, label, 160), 5,
                                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included), 8);
                           d.SetTextColor(colour::Maroon);
                           if (!period.label.empty()) d.TextOut(230, 5, period.label);
                           d.SetTextColor(colour::Yellow);
                           d.TextOut(480, 5, FormatNumber(s.TestedNumber, 2), 2);
                           d.TextOut(558, 5, FormatNumber(r.drawn, 3), 3);
                           d.SetTextColor(colour::Purple);
                           d.TextOut(420, 5,
                                     ScreenText::translate("ConjunctionAnalyzerScreen", "Number:"));
                           d.TextOut(510, 5,
                                     ScreenText::translate("ConjunctionAnalyzerScreen", "Drawn:"));
                           d.TextOut(45, 5, label);
                           d.TextOut(
                               590, 5,
                               r.drawn == 1
                                   ? ScreenText::translate("ConjunctionAnalyzerScreen", "Time")
                                   : ScreenText::translate("ConjunctionAnalyzerScreen", "Times"));
                       },
                   .scaleLabelX = 8,
                   .tickRight = 40,
                   .scaleLabelColour = colour::Purple,
                   .tickColour = colour::Purple,
                   .barColour = colour::Navy,
                   .guideLeft = 44};
    for (const AxisMark& m : AxisMarks(axis, kAxis.marksStopBelow, kAxis.marksDrawnBelow))
        if (m.labelled) chart.scale.push_back({bars.baseY - m.y, 36, FormatNumber(m.value, 3).substr(0, 3)});
    // AxisMarks starts one count above the lowest, so the label of the base line is added here.
    chart.scale.push_back({bars.baseY + 1, chart.tickRight, FormatNumber(axis.lowest, 3).substr(0, 3)});
    for (int n = game.numbers; n >= 1; --n) {
        // The tested number gets no bar, which leaves chart.bars one shorter than the number
        // range: a position in it does not give the number directly.
        if (n == s.TestedNumber) continue;
        // Heights count from the lowest value, not from zero. For counts of 2 to 12 the scale is
        // 31, so a count of 7 stands (7 - 2) * 31 = 155 pixels high.
        const int y = bars.BarTop((r.count[n] - axis.lowest) * axis.scale);
        chart.bars.push_back({bars.BarX(n), y, r.count[n] != axis.lowest, y});
    }
    DrawBarChart(dc, chart);

    // For a screen reader: the headings as the picture reads, then each
    // other number's draws with the tested one.
    std::vector<ScreenItem> items{
        TextItem(45, 5,
                 ScreenText::BonusLabel() + " " +
                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included))};
    if (!period.label.empty()) items.push_back(TextItem(230, 5, period.label));
    // The picture's separate number and count headings become one sentence here.
    items.push_back(TextItem(
        420, 5, ScreenText::translate("ConjunctionAnalyzerScreen", "Number:"),
        r.drawn == 1
            ? QCoreApplication::translate("ConjunctionAnalyzerScreen", "Number: %1, drawn once")
                  .arg(s.TestedNumber)
            : QCoreApplication::translate("ConjunctionAnalyzerScreen", "Number: %1, drawn %2 times")
                  .arg(s.TestedNumber)
                  .arg(r.drawn)));
    // The bars were added from the highest number down, so walking backwards reads them out in
    // ascending order. Testing i before the decrement ends the loop at 0 without wrapping the
    // unsigned index.
    for (std::size_t i = chart.bars.size(); i-- > 0;) {
        const BarChart::Bar& b = chart.bars[i];
        // Recovers the number from the bar's x, because the skipped number shifts the indexes.
        // With a pitch of 12, a bar 24 pixels right of the first is number 3.
        const int n = (b.x - bars.firstBarX) / bars.barPitch + 1;
        // One draw has its own text, English whether or not its plural forms are loaded.
        const int together = r.count[n];
        // The count fills %n inside translate, which also picks the plural form; %1 and %2 stay
        // open until the item is added.
        const QString name =
            together == 1
                ? QCoreApplication::translate("ConjunctionAnalyzerScreen",
                                              "%1: drawn with %2 in 1 draw")
                : QCoreApplication::translate("ConjunctionAnalyzerScreen",
                                              "%1: drawn with %2 in %n draws", nullptr, together);
        items.push_back(BarItem(bars, n, b.top, name.arg(n).arg(s.TestedNumber)));
    }
    Describe(std::move(items));
}

}  // namespace morvane
