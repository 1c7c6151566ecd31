#include "screens/analyses/TrendGraphScreen.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "analyses/TrendGraph.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

// "+ 3" or "- 3": the sign, then the step right-aligned in two characters.
std::string GridLabel(char sign, int step) {
    std::string label(1, sign);
    label += FormatNumber(step, 2);
    return label;
}

constexpr std::array<ButtonLayout, 5> kButtons{{
    {.id = Button::BonusIncluded, .caption = "Bonus # INCLUDED",
     .x = 7, .y = 395, .width = 153, .height = 40},
    {.id = Button::BonusExcluded, .caption = "Bonus # EXCLUDED",
     .x = 160, .y = 395, .width = 153, .height = 40},
    {.id = Button::NumberDown, .caption = "Number DN",
     .x = 313, .y = 395, .width = 106, .height = 40},
    {.id = Button::NumberUp, .caption = "Number UP",
     .x = 419, .y = 395, .width = 106, .height = 40},
    {.id = Button::ExitSubScreen, .caption = "Exit",
     .x = 525, .y = 395, .width = 107, .height = 40},
}};

// The line starts at the zero row at x 7 and moves one pixel right a draw,
// one row a unit of level.
struct TrendLayout {
    int zeroRow = 220;
    int startX = 7;
};
constexpr TrendLayout kLayout{};

// What the screen tells a screen reader: its headings as the picture reads,
// then where the line ends and the band it runs in, on the scale of the grid.
std::vector<ScreenItem> Described(const SharedState& s, const TrendResult& r) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("TrendGraphScreen", text); };
    std::vector<ScreenItem> items{
        TextItem(10, 5, r.countText, QString::fromStdString(r.countText).simplified()),
        TextItem(94, 5, "From:", QStringLiteral("From: ") + QString::fromStdString(r.fromDateText).simplified()),
        TextItem(500, 5, "Tested Number:", tr("Tested Number: %1").arg(s.TestedNumber)),
        TextItem(111, 20, "To:", QStringLiteral("To: ") + QString::fromStdString(r.toDateText).simplified()),
        TextItem(22, 35, std::string("Bonus Numbers: ") + (s.BonusMode == BonusMode::Included ? "Included" : "Excluded")),
    };
    if (r.steps.empty()) return items;
    // Grid lines stand 18 rows apart, one step of the scale each.
    const auto level = [&](std::size_t k) { return (kLayout.zeroRow - TrendRow(r, k, kLayout.zeroRow)) / 18.0; };
    double lowest = 0, highest = 0;
    for (std::size_t k = 0; k < r.steps.size(); ++k) {
        lowest = std::min(lowest, level(k));
        highest = std::max(highest, level(k));
    }
    const auto signedText = [](double v) { return (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', 1); };
    items.push_back({.role = QAccessible::Graphic,
                     .name = tr("%1: the line ends at %2 on the scale and runs between %3 and %4")
                                 .arg(s.TestedNumber)
                                 .arg(signedText(level(r.steps.size() - 1)), signedText(lowest), signedText(highest)),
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
    dc.SetTextColor(colour::Navy);
    dc.TextOut(500, 5, "Tested Number:");
    dc.TextOut(94, 5, "From:");
    dc.TextOut(111, 20, "To:");
    dc.TextOut(22, 35, "Bonus Numbers:");
    dc.SetTextColor(colour::Purple);
    dc.TextOut(10, 5, r.countText);
    dc.TextOut(140, 5, r.fromDateText);
    dc.TextOut(140, 20, r.toDateText);
    dc.SetTextColor(colour::Blue);
    dc.TextOut(610, 5, FormatNumber(s.TestedNumber, 2), 2);
    dc.TextOut(140, 35, s.BonusMode == BonusMode::Included ? "Included" : "Excluded");

    DrawLine(dc, 10, 220, 610, 220, PenStyle::Solid, 1, colour::Blue);
    dc.TextOut(624, 212, "0");
    for (int i = 1; i <= 9; ++i) {
        DrawLine(dc, 8, 220 + 18 * i, 610, 220 + 18 * i, PenStyle::Dotted, 1, colour::Yellow);
        DrawLine(dc, 8, 220 - 18 * i, 610, 220 - 18 * i, PenStyle::Dotted, 1, colour::Yellow);
        dc.TextOut(613, 212 - 18 * i, GridLabel('+', i), 3);
        dc.TextOut(616, 212 + 18 * i, GridLabel('-', i), 3);
    }

    const Pen previous = dc.SelectPen({PenStyle::Solid, 4, colour::Red});
    dc.MoveTo(kLayout.startX, kLayout.zeroRow);
    for (std::size_t k = 0; k < r.steps.size(); ++k)
        dc.LineTo(kLayout.startX + 1 + static_cast<int>(k), TrendRow(r, k, kLayout.zeroRow));
    dc.SelectPen(previous);
    Describe(Described(s, r));
}

}  // namespace morvane
