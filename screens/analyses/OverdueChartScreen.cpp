/*
 * Paints the overdue ratings as a bar chart and gives a screen reader the same figures as text.
 * Paint takes the history, the game and the bonus mode from the shared state, gets the ratings for
 * period 1 from ComputeOverdue, fills a BarChart with scale marks and bars, and has DrawBarChart
 * put it on the screen. The ratings are worked out afresh at each paint. The screen reader's list
 * comes last because it takes its bar tops from the finished chart.
 */
#include "screens/analyses/OverdueChartScreen.h"

#include <QCoreApplication>

#include "analyses/GamePeriods.h"
#include "analyses/OverdueRating.h"
#include "framework/Primitives.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "screens/analyses/BarChart.h"
#include "screens/analyses/ControlButtons.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// One pixel a rating step; the scale's labels 0..10 stand a rating point apart.
struct OverdueLayout {
    int pixelsPerStep = 1;
    int scaleLabels = 10;
};
constexpr OverdueLayout kLayout{};

}  // namespace

OverdueChartScreen::OverdueChartScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kWideBonusButtons) {
    // The choice lives in the shared state and may hold what another screen left there. Paint does
    // not read it: its draws come from period 1 by number.
    state().PeriodChoice = 1;
}

void OverdueChartScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const GameShape& game = s.history.game;
    const BarPlacement bars = BarsFor(game.numbers);
    const HistoryPeriods periods = PeriodsOf(s.history);
    const OverdueResult r =
        ComputeOverdue(periods.Draws(s.history.DrawArchive, 1), periods.length, game, s.BonusMode);

    BarChart chart{.numbers = game.numbers,
                   .placement = bars,
                   .numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Blue);
                           const std::string label = ScreenText::BonusLabel();
                           d.TextOut(ScreenText::After(235, label, 350), 5,
                                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included), 8);
                           d.SetTextColor(colour::Navy);
                           d.TextOut(235, 5, label);
                       },
                   .scaleLabelX = 18,
                   .tickRight = 39,
                   .scaleLabelColour = colour::Navy,
                   .tickColour = colour::Blue,
                   .barColour = colour::Maroon,
                   .guideLeft = 45};
    // The rating's points up the scale; the base line carries no mark.
    const int pointHeight = kStepsPerRating * kLayout.pixelsPerStep;
    // For i = 0 the mark starts at tickRight, where it also ends, so it has no length; the others
    // start 3 pixels further left, at 36.
    for (int i = 0; i <= kLayout.scaleLabels; ++i)
        chart.scale.push_back({bars.baseY - pointHeight * i, i >= 1 ? 36 : chart.tickRight, FormatNumber(i, 2)});
    // Filled from the highest number down, so number n lands at index game.numbers - n: with 49
    // numbers, 49 is at index 0 and 1 at index 48. The screen reader's loop below relies on this
    // order.
    for (int n = game.numbers; n >= 1; --n) {
        const int y = bars.BarTop(r.steps[n] * kLayout.pixelsPerStep);
        chart.bars.push_back({bars.BarX(n), y, y < bars.baseY, y - 1});
    }
    DrawBarChart(dc, chart);

    // For a screen reader: the bonus mode, then each number's rating as its bar stands on the scale.
    std::vector<ScreenItem> items{
        TextItem(235, 5,
                 ScreenText::BonusLabel() + " " +
                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included))};
    for (int n = 1; n <= game.numbers; ++n)
        items.push_back(BarItem(bars, n, chart.bars[static_cast<std::size_t>(game.numbers - n)].top,
                                QCoreApplication::translate("OverdueChartScreen", "%1: rating %2 of %3")
                                    .arg(n)
                                    .arg(RatingOf(r.steps[n]), 0, 'f', 1)
                                    .arg(kLayout.scaleLabels)));
    Describe(std::move(items));
}

}  // namespace morvane
