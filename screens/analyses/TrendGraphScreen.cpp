#include "screens/analyses/TrendGraphScreen.h"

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
}

}  // namespace morvane
