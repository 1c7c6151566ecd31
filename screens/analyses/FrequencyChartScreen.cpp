/*
 * Charts how often each number was drawn up to the selected draw, with the dates the chart runs
 * between and, where it applies, the count of draws a number was in play for. Paint computes the
 * counts, has PlotFrequencyChart turn them into pixel positions, and copies those ticks and bars
 * into a BarChart for drawing. The screen reader items are then built from the same counts, plot
 * and text positions. Paint only reads the shared state and changes none of it.
 */
#include "screens/analyses/FrequencyChartScreen.h"

#include <QCoreApplication>
#include <array>
#include <string>
#include <vector>

#include "framework/Primitives.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "history/DateTexts.h"
#include "resources/CommandIds.h"
#include "screens/analyses/BarChart.h"
#include "screens/analyses/FrequencyChartPlot.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// The buttons start at x 373 because the left part of the same strip holds the From and To dates
// and the line for a number in play.
constexpr std::array<ButtonLayout, 3> kButtons{{
    {.id = Button::BonusIncluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus INCL"),
     .x = 373, .y = 396, .width = 95, .height = 40},
    {.id = Button::BonusExcluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus EXCL"),
     .x = 468, .y = 396, .width = 95, .height = 40},
    {.id = Button::ExitSubScreen, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"), .x = 563, .y = 396, .width = 70, .height = 40},
}};

// The line naming a number's draws in play, on the row of the From date.
struct InPlayLine {
    int labelX = 228;
    int countX = 295;
    int y = 395;
};
constexpr InPlayLine kInPlay{};

// Used for both the picture and the screen reader item, so the two carry the same label.
std::string InPlayLabel(int number) {
    return QCoreApplication::translate("FrequencyChartScreen", "%1 in play:")
        .arg(number)
        .toStdString();
}

}  // namespace

FrequencyChartScreen::FrequencyChartScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kButtons) {}

void FrequencyChartScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const FrequencyChartResult r = ComputeFrequencyChart(s.history, s.SelectedDraw, s.BonusMode);
    // Everything below sizes itself by this value and not by the game in the history, so bars,
    // counts and plot cover the same numbers.
    const int numbers = r.numbers;  // those of the era of the chart's last draw
    const BarPlacement bars = BarsFor(numbers);
    // Unlike the whole-pixel scale of CountAxis, this one may be fractional. A spread of 50 gives
    // 331 / 50 = 6.62 pixels per count and a label on every third value; a count 25 above the
    // lowest stands 25 * 331 / 50 = 165 pixels high.
    const FrequencyChartPlot plot = PlotFrequencyChart(r, numbers);
    const std::vector<int> partly = PartlyInPlay(r);
    const std::string from = ScreenText::translate("FrequencyChartScreen", "From:");
    const std::string to = ScreenText::translate("FrequencyChartScreen", "To:");
    // The From date belongs to row 0 of the game's draws and does not depend on the selected draw.
    const CalendarDate first = DrawDate(s.history.gameId, 0);
    const std::string firstDate = ScreenText::Date(first, DateText(first));
    // The positions form a chain: the date is placed from the "From:" label and the in-play line
    // from the date, so a translated label or another date format carries through to both. They
    // are worked out before the chart because the screen reader item needs inPlayX too.
    const int dateX = ScreenText::After(5, from, 51);
    const int inPlayX = ScreenText::After(dateX, firstDate, kInPlay.labelX);

    BarChart chart{.numbers = numbers,
                   .placement = bars,
                   .numberColour = colour::Yellow,
                   .headings =
                       [&](DeviceContext& d) {
                           d.SetTextColor(colour::Navy);
                           const std::string label = ScreenText::BonusLabel();
                           d.TextOut(50, 5,
                                     ScreenText::translate("FrequencyChartScreen",
                                                           "Number of Times Numbers Drawn"));
                           d.TextOut(5, 395, from);
                           d.TextOut(22, 415, to);
                           d.TextOut(325, 5, label);
                           d.SetTextColor(colour::Blue);
                           // Any mode other than Excluded is shown as included, and the screen
                           // reader text below uses the same test.
                           d.TextOut(ScreenText::After(325, label, 440), 5,
                                     ScreenText::BonusMode(s.BonusMode != BonusMode::Excluded));
                           d.TextOut(dateX, 395, firstDate);
                           // The To text is taken ready-made from the shared state, so it must
                           // already match the selected draw when Paint runs.
                           d.TextOut(ScreenText::After(22, to, 51), 415, s.DateCountText);
                           // A number in play for fewer of the draws than the chart holds
                           // (Lotto Max's 50 before 2019-05-14): its own count of draws,
                           // right of the From date and left of the buttons.
                           if (!partly.empty()) {
                               // Only the first such number is shown, even if several were in play
                               // for part of the draws.
                               const int n = partly.front();
                               d.SetTextColor(colour::Navy);
                               const std::string inPlay = InPlayLabel(n);
                               d.TextOut(inPlayX, kInPlay.y, inPlay);
                               d.SetTextColor(colour::Blue);
                               const int draws = r.inPlay[n];
                               d.TextOut(ScreenText::After(inPlayX, inPlay, kInPlay.countX),
                                         kInPlay.y,
                                         ScreenText::translate("FrequencyChartScreen", "%n Draws",
                                                               nullptr, draws));
                           }
                       },
                   .scaleLabelX = 3,
                   .tickRight = 39,
                   .scaleLabelColour = colour::Purple,
                   .tickColour = colour::Purple,
                   .barColour = colour::Purple,
                   .guideLeft = 41};
    // When every count is equal there are no ticks, and the scale holds just the lowest count
    // added after this loop.
    for (const ChartTick& t : plot.ticks) {
        const std::string label = t.labelled ? FormatNumber(t.value, 4).substr(0, 4) : "";
        chart.scale.push_back({bars.baseY - t.level, t.labelled ? 35 : 37, label});
    }
    // The ticks begin one count above the lowest, so the base line gets its label here, 8 pixels
    // below it.
    chart.scale.push_back({bars.baseY + 8, chart.tickRight,
                           FormatNumber(r.range.lowest, 4).substr(0, 4)});
    for (int n = numbers; n >= 1; --n) {
        // The plot is indexed by the number itself, with index 0 unused, while chart.bars is
        // filled from the highest number down. The screen reader loop reads the plot and so does
        // not depend on that order.
        const ChartBar& b = plot.bars[n];
        chart.bars.push_back({b.x, b.top, b.guide, b.top});
    }
    DrawBarChart(dc, chart);

    // For a screen reader: the heading, the bonus mode, each number's count,
    // then the dates the chart runs between and a number's own draws in play.
    std::vector<ScreenItem> items{
        TextItem(50, 5,
                 ScreenText::translate("FrequencyChartScreen", "Number of Times Numbers Drawn")),
        TextItem(325, 5,
                 ScreenText::BonusLabel() + " " +
                     ScreenText::BonusMode(s.BonusMode != BonusMode::Excluded))};
    for (int n = 1; n <= numbers; ++n)
        items.push_back(BarItem(
            bars, n, plot.bars[n].top,
            r.count[n] == 1
                ? QCoreApplication::translate("FrequencyChartScreen", "%1: drawn once").arg(n)
                : QCoreApplication::translate("FrequencyChartScreen", "%1: drawn %2 times")
                      .arg(n)
                      .arg(r.count[n])));
    items.push_back(TextItem(5, 395, from + " " + firstDate));
    items.push_back(TextItem(22, 415, to + " " + s.DateCountText));
    // Uses the same condition and the same first number as the headings, so the line is announced
    // exactly when it is drawn.
    if (!partly.empty()) {
        const int n = partly.front();
        const int draws = r.inPlay[n];
        // The item takes the short label as drawn and a fuller sentence with the count. In that
        // sentence translate fills %n with the draws, and arg then puts the number in %1.
        items.push_back(TextItem(inPlayX, kInPlay.y, InPlayLabel(n),
                                 QCoreApplication::translate("FrequencyChartScreen",
                                                             "%1 in play: %n Draws", nullptr, draws)
                                     .arg(n)));
    }
    Describe(std::move(items));
}

}  // namespace morvane
