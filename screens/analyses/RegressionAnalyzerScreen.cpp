/*
 * Draws a chart of the draws in which the tested number came up, five rows of figures and one
 * regression line a period. ComputeRegression is called once per Paint with period 1's draws and
 * the shared tested number and bonus mode; Paint places its results through RegressionLayout, and
 * Described turns the same results into text for a screen reader. The draw marks are painted
 * before the regression lines, so a line stays visible where they cross.
 */
#include "screens/analyses/RegressionAnalyzerScreen.h"

#include <QCoreApplication>
#include <array>

#include "analyses/GamePeriods.h"
#include "analyses/RealTruncation.h"
#include "analyses/RegressionAnalysis.h"
#include "framework/Primitives.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ChartPeriod.h"
#include "screens/analyses/ControlButtons.h"
#include "screens/analyses/DrawColumns.h"
#include "screens/analyses/TimeAxisLine.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// Each period's colour; its name is the charts' (ChartPeriod.h).
constexpr std::array<Rgb, 6> kPeriodColours{colour::Black,    colour::Blue, colour::DarkGreen,
                                            colour::DarkGrey, colour::Red,  colour::Magenta};

// QT_TRANSLATE_NOOP only marks the text for translation; the look-up happens in Shown, whose
// context must stay the same as the one given here.
constexpr const char* kPeriodHeading =
    QT_TRANSLATE_NOOP("RegressionAnalyzerScreen", "Tested Time-Period");
// The labels of each period's figures.
constexpr const char* kFactor = QT_TRANSLATE_NOOP("RegressionAnalyzerScreen", "Reg.Factor=");
constexpr const char* kCorrelation = QT_TRANSLATE_NOOP("RegressionAnalyzerScreen", "Cor=");
constexpr const char* kFrequency = QT_TRANSLATE_NOOP("RegressionAnalyzerScreen", "Freq=");
constexpr TimeAxisLine kAxisLine{.title = QT_TRANSLATE_NOOP("TimeAxisLine", "Frequency and Regression Chart"),
                                 .backX = 7, .titleX = 230, .presentX = 569, .y = 375,
                                 .sideColour = colour::Navy, .titleColour = colour::Maroon};

std::string Shown(const char* text) {
    return ScreenText::translate("RegressionAnalyzerScreen", text);
}
std::string TestedLabel() {
    return ScreenText::translate("RegressionAnalyzerScreen", "Tested Number:");
}

// One column a draw of period 1, laid out by DrawColumns; each period's
// regression line ends at the right on its own base row, 270 pixels a unit
// of probability.
struct RegressionLayout {
    DrawColumns columns;
    int draws;  // of period 1
    int lineRightX = 629;
    int pixelsPerUnit = 270;
    int drawnTop = 95, drawnBottom = 365;
    int markWidth = 2;  // of the draw marks and the time axis' ticks
    constexpr int ColumnX(int row) const { return columns.XOfDraw(row, draws); }
    // Later periods sit higher: period 1 has its base at 365 - 68 = 297 and period 5 at 365 - 204
    // = 161, which keeps the right ends of the five lines apart.
    constexpr int BaseY(int period) const { return 365 - 34 * (period + 1); }
};
// The columns and XOfDraw must work from the same count of draws, so both members are filled from
// the one argument.
constexpr RegressionLayout RegressionLayoutFor(int draws) { return {DrawColumnsFor(draws), draws}; }

// Each product is truncated on its own, so the rise is a whole number of
// pixels; the right end is pinned to the period's base row.
Line RegressionLine(const RegressionLayout& layout, const PeriodRegression& g, int period) {
    // A newest value of 0.25 gives 67.5, cut to 67, and an intercept of 0.125 gives 33.75, cut to
    // 33. The rise is then 34, where cutting the difference of 33.75 would give 33.
    const int rise = TruncateReal(layout.pixelsPerUnit * g.newestValue) -
                     TruncateReal(layout.pixelsPerUnit * g.intercept);
    const int base = layout.BaseY(period);
    // y grows downward, so a positive rise puts the left end below the base and the line climbs to
    // the right: for period 1 and a rise of 34 it goes from y 331 to 297.
    return {layout.ColumnX(g.firstRow), base + rise, layout.lineRightX, base};
}

// What the screen tells a screen reader: the headings, each period's line
// of figures as the picture reads it, then the tested number's draws.
std::vector<ScreenItem> Described(const SharedState& s, const RegressionResult& r, int draws) {
    // The counts passed to this are those Paint gives to TextOut, so the reader gets the same cut
    // of each text; change them together. simplified drops the padding blanks.
    const auto shown = [](const std::string& text, std::size_t count) {
        return QString::fromLatin1(text.substr(0, count)).simplified();
    };
    std::vector<ScreenItem> items{
        TextItem(10, 3, Shown(kPeriodHeading)),
        TextItem(235, 3,
                 ScreenText::BonusLabel() + " " +
                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included)),
        TextItem(500, 3, TestedLabel(),
                 QCoreApplication::translate("RegressionAnalyzerScreen", "Tested Number: %1")
                     .arg(s.TestedNumber)),
    };
    for (int p = 1; p <= 5; ++p) {
        const PeriodRegression& g = r.periods[p];
        // The six texts go in through a single arg call, so a percent sign inside one of them
        // cannot be taken for a place marker.
        const QString line =
            QCoreApplication::translate("RegressionAnalyzerScreen",
                                        "%1: Reg.Factor= %2, Cor= %3 %4, Freq= %5 %6")
                .arg(QString::fromStdString(PeriodNameShown(p)), shown(g.factorText, 7),
                     shown(g.correlationText, 8), shown(g.determinationText, 9),
                     shown(g.frequencyText, 6), shown(r.expectedText, 8));
        ScreenItem item = TextItem(10, 15 * p + 3, PeriodNameShown(p), line);
        // The item is made from the period's name alone; its right edge is moved out so that it
        // spans the figures too.
        item.rect.setRight(630);
        items.push_back(item);
    }
    int drawn = 0;
    for (int row = 1; row <= draws; ++row) drawn += r.drawn[static_cast<std::size_t>(row)] ? 1 : 0;
    items.push_back({.role = QAccessible::Graphic,
                     .name = QCoreApplication::translate("RegressionAnalyzerScreen",
                                                         "%1: drawn in %2 of the %3 draws")
                                 .arg(s.TestedNumber)
                                 .arg(drawn)
                                 .arg(draws),
                     .rect = QRect(QPoint(8, 95), QPoint(630, 365))});
    for (ScreenItem& item : kAxisLine.Described()) items.push_back(std::move(item));
    return items;
}

}  // namespace

RegressionAnalyzerScreen::RegressionAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kTestedNumberButtons) {
    // Resets the shared choice only; Paint shows its five periods whatever the choice holds.
    state().PeriodChoice = 1;
}

void RegressionAnalyzerScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);

    kAxisLine.Draw(dc);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(10, 3, Shown(kPeriodHeading));
    dc.TextOut(500, 3, TestedLabel());
    const std::string label = ScreenText::BonusLabel();
    dc.TextOut(235, 3, label);
    const HistoryPeriods periods = PeriodsOf(s.history);
    const RegressionLayout layout = RegressionLayoutFor(periods.length[1]);
    for (int k = 1; k <= layout.columns.columns; ++k)
        DrawLine(dc, layout.columns.X(k), 368, layout.columns.X(k), 371, PenStyle::Solid, layout.markWidth,
                 colour::Navy);

    dc.SetTextColor(colour::Yellow);
    dc.TextOut(ScreenText::After(235, label, 350), 3,
               ScreenText::BonusMode(s.BonusMode == BonusMode::Included), 8);
    dc.TextOut(ScreenText::After(500, TestedLabel(), 610), 3, FormatNumber(s.TestedNumber, 2), 2);

    // Gets the draws of period 1 together with the lengths of the periods, so the results for all
    // five come from one call.
    const RegressionResult r = ComputeRegression(periods.Draws(s.history.DrawArchive, 1), periods.length,
                                                 s.TestedNumber, s.history.game, s.BonusMode);
    for (int row = 1; row <= layout.draws; ++row)
        if (r.drawn[row])
            DrawLine(dc, layout.ColumnX(row), layout.drawnBottom, layout.ColumnX(row), layout.drawnTop,
                     PenStyle::Solid, layout.markWidth, colour::Purple);

    for (int p = 1; p <= 5; ++p) {
        const PeriodRegression& g = r.periods[p];
        const int y = 15 * p + 3;
        // Periods count from 1, so entry 0 of the colours is not used here.
        dc.SetTextColor(kPeriodColours[p]);
        dc.TextOut(10, y, PeriodNameShown(p));
        dc.TextOut(280, y, Shown(kCorrelation));
        dc.TextOut(310, y, g.correlationText, 8);
        dc.TextOut(370, y, g.determinationText, 9);
        dc.TextOut(130, y, Shown(kFactor));
        dc.TextOut(205, y, g.factorText, 7);
        dc.TextOut(470, y, Shown(kFrequency));
        dc.TextOut(510, y, g.frequencyText, 6);
        // Taken from r and not from g, so the same text ends all five rows.
        dc.TextOut(570, y, r.expectedText, 8);
        DrawLine(dc, RegressionLine(layout, g, p), PenStyle::Solid, 3, kPeriodColours[p]);
    }
    Describe(Described(s, r, layout.draws));
}

}  // namespace morvane
