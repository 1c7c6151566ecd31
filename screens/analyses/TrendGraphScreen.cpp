/*
 * Paints the trend line of the tested number and gives a screen reader the same picture in words.
 * Nothing is kept between repaints: Paint computes a new TrendResult from the shared state, and
 * the headings, the line and the spoken items all come from that one result. TextsOf supplies the
 * headings to both Paint and Described, and both turn a draw into a pixel row through TrendRow
 * with the same zero row.
 */
#include "screens/analyses/TrendGraphScreen.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "analyses/TrendGraph.h"
#include "framework/Primitives.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "history/GameCalendar.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// "+ 3" or "- 3": the sign, then the step right-aligned in two characters.
std::string GridLabel(char sign, int step) {
    // The sign takes one character and the step two, so a label is three long, the count Paint
    // passes to TextOut.
    std::string label(1, sign);
    label += FormatNumber(step, 2);
    return label;
}

// The five buttons touch in one row: each x is the previous x plus its width, from 7 + 153 = 160
// up to 525, so a changed width moves those after it.
constexpr std::array<ButtonLayout, 5> kButtons{{
    {.id = Button::BonusIncluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus # INCLUDED"),
     .x = 7, .y = 395, .width = 153, .height = 40},
    {.id = Button::BonusExcluded, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Bonus # EXCLUDED"),
     .x = 160, .y = 395, .width = 153, .height = 40},
    {.id = Button::NumberDown, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Number DN"),
     .x = 313, .y = 395, .width = 106, .height = 40},
    {.id = Button::NumberUp, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Number UP"),
     .x = 419, .y = 395, .width = 106, .height = 40},
    {.id = Button::ExitSubScreen, .caption = QT_TRANSLATE_NOOP("ScreenButton", "Exit"),
     .x = 525, .y = 395, .width = 107, .height = 40},
}};

// The line starts at the zero row at x 7 and moves one pixel right a draw,
// one row a unit of level.
struct TrendLayout {
    // Paint writes the grid's zero line out as 220 again, so the two have to change together or
    // the line leaves its scale.
    int zeroRow = 220;
    int startX = 7;
};
constexpr TrendLayout kLayout{};

// What the screen tells a screen reader: its headings as the picture reads,
// then where the line ends and the band it runs in, on the scale of the grid.
// The draws, "From:" and "To:" and their dates, "Bonus Numbers:" and
// "Tested Number:", in the program's language.
struct TrendTexts {
    std::string count, from, to, fromDate, toDate, bonus, tested;
};

TrendTexts TextsOf(const SharedState& s, const TrendResult& r) {
    TrendTexts t{r.countText,
                 ScreenText::translate("TrendGraphScreen", "From:"),
                 ScreenText::translate("TrendGraphScreen", "To:"),
                 r.fromDateText,
                 r.toDateText,
                 ScreenText::BonusLabel(),
                 ScreenText::translate("TrendGraphScreen", "Tested Number:")};
    // Without a translation, or with no end draw to look up in the calendar, the texts that came
    // with the result stand.
    if (!ScreenText::Translated() || r.endDraw < 0) return t;
    const GameCalendar& calendar = GameCalendar::Of(s.history.gameId);
    // The draws graphed: the span, or the 600 of them the graph holds.
    const int graphed = static_cast<int>(r.steps.size());
    t.count = ScreenText::translate("TrendGraphScreen", "%n Draws", nullptr, graphed);
    t.fromDate = ScreenText::Date(calendar.Date(s.SelectedDraw), r.fromDateText);
    t.toDate = ScreenText::Date(calendar.Date(r.endDraw), r.toDateText);
    return t;
}

std::vector<ScreenItem> Described(const SharedState& s, const TrendResult& r) {
    const TrendTexts t = TextsOf(s, r);
    // The positions repeat those in Paint and have to follow them. Each value is joined to its
    // heading, so that a date is not read out without its "From:" or "To:".
    std::vector<ScreenItem> items{
        TextItem(10, 5, t.count, QString::fromStdString(t.count).simplified()),
        TextItem(94, 5, t.from, QString::fromStdString(t.from + " " + t.fromDate).simplified()),
        TextItem(500, 5, t.tested,
                 QCoreApplication::translate("TrendGraphScreen", "Tested Number: %1")
                     .arg(s.TestedNumber)),
        TextItem(111, 20, t.to, QString::fromStdString(t.to + " " + t.toDate).simplified()),
        TextItem(22, 35, t.bonus + " " + ScreenText::BonusMode(s.BonusMode == BonusMode::Included)),
    };
    // With no steps there is no line to describe, and size() - 1 below would wrap round to a huge
    // index.
    if (r.steps.empty()) return items;
    // Grid lines stand 18 rows apart, one step of the scale each.
    const auto level = [&](std::size_t k) { return (kLayout.zeroRow - TrendRow(r, k, kLayout.zeroRow)) / 18.0; };
    // Both start at 0, the level the line starts from, so a line that only climbs is still
    // described as running from +0.0. Rows grow downward: row 184 gives (220 - 184) / 18 = +2.0,
    // the height of the "+ 2" grid line.
    double lowest = 0, highest = 0;
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        lowest = std::min(lowest, level(k));
        highest = std::max(highest, level(k));
    }
    const auto signedText = [](double v) { return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', 1); };
    items.push_back({.role = QAccessible::Graphic,
                     .name = QCoreApplication::translate(
                                 "TrendGraphScreen",
                                 "%1: the line ends at %2 on the scale and runs between %3 and %4")
                                 .arg(s.TestedNumber)
                                 .arg(signedText(level(r.steps.size() - 1)), signedText(lowest),
                                      signedText(highest)),
                     .rect = QRect(QPoint(7, 56), QPoint(630, 384))});
    return items;
}

}  // namespace

TrendGraphScreen::TrendGraphScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kButtons) {}

void TrendGraphScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const TrendResult r =
        ComputeTrend(s.history, s.SelectedDraw, s.TestedNumber, s.BonusMode);

    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    const TrendTexts t = TextsOf(s, r);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(500, 5, t.tested);
    dc.TextOut(94, 5, t.from);
    dc.TextOut(111, 20, t.to);
    dc.TextOut(22, 35, t.bonus);
    dc.SetTextColor(colour::Purple);
    dc.TextOut(10, 5, t.count);
    dc.TextOut(ScreenText::After(94, t.from, 140), 5, t.fromDate);
    dc.TextOut(ScreenText::After(111, t.to, 140), 20, t.toDate);
    dc.SetTextColor(colour::Blue);
    dc.TextOut(ScreenText::After(500, t.tested, 610), 5, FormatNumber(s.TestedNumber, 2), 2);
    dc.TextOut(ScreenText::After(22, t.bonus, 140), 35,
               ScreenText::BonusMode(s.BonusMode == BonusMode::Included));

    DrawLine(dc, 10, 220, 610, 220, PenStyle::Solid, 1, colour::Blue);
    dc.TextOut(624, 212, "0");
    // Step i stands 18 * i rows from the zero line, the same 18 that Described divides by; step 9
    // lies at rows 58 and 382. Labels start 8 rows above their lines, as the "0" does.
    for (int i = 1; i <= 9; ++i) {
        DrawLine(dc, 8, 220 + 18 * i, 610, 220 + 18 * i, PenStyle::Dotted, 1, colour::Yellow);
        DrawLine(dc, 8, 220 - 18 * i, 610, 220 - 18 * i, PenStyle::Dotted, 1, colour::Yellow);
        dc.TextOut(613, 212 - 18 * i, GridLabel('+', i), 3);
        dc.TextOut(616, 212 + 18 * i, GridLabel('-', i), 3);
    }

    const Pen previous = dc.SelectPen({PenStyle::Solid, 4, colour::Red});
    // The line starts at (7, 220), before the first draw, and draw k ends at x 8 + k. With 600
    // draws the last point is x 607, short of the grid lines' end at 610 and the labels from 613.
    dc.MoveTo(kLayout.startX, kLayout.zeroRow);
    for (std::size_t k = 0; k < r.steps.size(); ++k)
        dc.LineTo(kLayout.startX + 1 + static_cast<int>(k), TrendRow(r, k, kLayout.zeroRow));
    dc.SelectPen(previous);
    Describe(Described(s, r));
}

}  // namespace morvane
