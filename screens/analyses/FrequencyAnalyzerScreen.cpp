/*
 * Counts how often each number was drawn in the chosen period and shows the counts as bars. Paint
 * reads the period and bonus mode from the shared state, computes the counts, fits them to an axis
 * and fills a BarChart with marks and bars before drawing it. Described then turns the same result
 * and the finished chart into texts for a screen reader, so it has to run after the bars are in
 * place.
 */
#include "screens/analyses/FrequencyAnalyzerScreen.h"

#include <QCoreApplication>

#include "analyses/FrequencyAnalysis.h"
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

// With a spread of 10 the scale is 33 pixels, so marks stand from 33 up to 330, level with the
// tallest bar; the next would be at 363, past the stop.
constexpr CountAxisLayout kAxis{.height = 331, .marksStopBelow = 350, .marksDrawnBelow = 335};

// What the screen tells a screen reader: its headings as the picture reads,
// then each number's count in the period.
std::vector<ScreenItem> Described(const FrequencyResult& r, const BarChart& chart, const ChartPeriod& period,
                                  bool bonusIncluded, int choice) {
    const int numbers = chart.numbers;
    std::vector<ScreenItem> items{
        TextItem(150, 5, ScreenText::BonusLabel() + " " + ScreenText::BonusMode(bonusIncluded))};
    if (!period.label.empty()) items.push_back(TextItem(450, 5, period.label));
    // The choice is used as an index into kWithinPeriods only when the period has a label; without
    // one the sentences leave the period out.
    const QString within = period.label.empty()
                               ? QString()
                               : QCoreApplication::translate("ChartPeriod", kWithinPeriods[choice]);
    for (int n = 1; n <= numbers; ++n) {
        const int count = r.count[n];
        // Only a count of exactly 1 reads "once"; zero takes the other form and reads "0 times".
        const QString times = count == 1 ? QCoreApplication::translate("FrequencyAnalyzerScreen", "once")
                                         : QCoreApplication::translate("FrequencyAnalyzerScreen", "%1 times").arg(count);
        // The number is filled in first, then the two texts together in one call, so a percent
        // sign inside one of them cannot be taken for a placeholder.
        const QString name =
            within.isEmpty()
                ? QCoreApplication::translate("FrequencyAnalyzerScreen", "%1: drawn %2")
                      .arg(n)
                      .arg(times)
                : QCoreApplication::translate("FrequencyAnalyzerScreen", "%1: drawn %2 %3")
                      .arg(n)
                      .arg(times, within);
        // Paint adds the bars from the highest number down, so number n sits at index numbers - n:
        // of 49 numbers, 49 is at 0 and 1 is at 48. Changing that order there would pair numbers
        // with the wrong bar tops here.
        items.push_back(BarItem(chart.placement, n, chart.bars[static_cast<std::size_t>(numbers - n)].top, name));
    }
    return items;
}

}  // namespace

FrequencyAnalyzerScreen::FrequencyAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kWideBonusButtons) {
    // Overwrites the period last chosen on another screen, as the choice is shared state.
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
                           const std::string label = ScreenText::BonusLabel();
                           d.TextOut(ScreenText::After(150, label, 265), 5,
                                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included), 8);
                           d.SetTextColor(colour::Maroon);
                           if (!period.label.empty()) d.TextOut(450, 5, period.label);
                           d.SetTextColor(colour::Navy);
                           d.TextOut(150, 5, label);
                       },
                   .scaleLabelX = 8,
                   .tickRight = 39,
                   .scaleLabelColour = colour::Navy,
                   .tickColour = colour::Purple,
                   .barColour = colour::Purple,
                   .guideLeft = 41};
    for (const AxisMark& m : AxisMarks(axis, kAxis.marksStopBelow, kAxis.marksDrawnBelow)) {
        // An unlabelled mark still goes on the scale, with an empty text and its own x.
        const std::string label = m.labelled ? FormatNumber(m.value, 3).substr(0, 3) : "";
        chart.scale.push_back({bars.baseY - m.y, m.labelled ? 35 : 37, label});
    }
    // The lowest count is not among the marks, so its label is added separately, 3 pixels below
    // the base line.
    chart.scale.push_back({bars.baseY + 3, chart.tickRight, FormatNumber(axis.lowest, 3).substr(0, 3)});
    for (int n = game.numbers; n >= 1; --n) {
        // With a lowest count of 12 and a scale of 33, a count of 20 stands (20 - 12) * 33 = 264
        // pixels high. The lowest count itself has height 0 and gets no guide line.
        const int y = bars.BarTop((r.count[n] - axis.lowest) * axis.scale);
        chart.bars.push_back({bars.BarX(n), y, r.count[n] != axis.lowest, y});
    }
    DrawBarChart(dc, chart);
    Describe(Described(r, chart, period, s.BonusMode == BonusMode::Included, s.PeriodChoice));
}

}  // namespace morvane
