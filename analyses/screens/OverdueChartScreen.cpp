#include "analyses/screens/OverdueChartScreen.h"

#include <array>

#include "analyses/OverdueRating.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 3> kButtons{{
    {Button::BonusIncluded, "Bonus  Numbers  INCLUDED", 7, 395, 250, 40},
    {Button::BonusExcluded, "Bonus  Numbers  EXCLUDED", 257, 395, 250, 40},
    {Button::Exit, "Exit", 507, 395, 125, 40},
}};

}  // namespace

OverdueChartScreen::OverdueChartScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::OverdueChart, std::move(caption), "menu4", kButtons) {
    state().PeriodChoice = 1;
}

void OverdueChartScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);

    WriteNumberLabels(dc, colour::Yellow);
    dc.SetTextColor(colour::Blue);
    dc.TextOut(350, 5, s.BonusMode == 8 ? "Included" : "Excluded", 8);
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);

    const OverdueResult r = ComputeOverdue(s.history.RecentDraws, s.BonusMode);

    dc.SetTextColor(colour::Navy);
    dc.TextOut(235, 5, "Bonus Numbers:");
    for (int i = 0; i <= 10; ++i) {
        if (i >= 1) DrawLine(dc, 36, 355 - 33 * i, 39, 355 - 33 * i, PenStyle::Solid, 1, colour::Blue);
        dc.TextOut(18, 347 - 33 * i, FormatNumber(i, 2), 2);
    }

    for (int n = kNumbers; n >= 1; --n) {
        const int x = 12 * n + 49;
        const int y = r.height[n] == 0 ? 356 : 355 - r.height[n];
        DrawLine(dc, x, 355, x, y, PenStyle::Solid, 3, colour::Maroon);
        if (y < 355) DrawLine(dc, 45, y - 1, x, y - 1, PenStyle::Dotted, 1, colour::Magenta);
    }
}

}  // namespace morvane
