#include "analyses/screens/FrequencyChartScreen.h"

#include <array>

#include "analyses/FrequencyChart.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 3> kButtons{{
    {Button::BonusIncluded, "Bonus INCL", 373, 396, 95, 40},
    {Button::BonusExcluded, "Bonus EXCL", 468, 396, 95, 40},
    {Button::ExitSubScreen, "Exit", 563, 396, 70, 40},
}};

}  // namespace

FrequencyChartScreen::FrequencyChartScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::FrequencyChart, std::move(caption), "menu_1", kButtons) {}

void FrequencyChartScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);

    WriteNumberLabels(dc, colour::Yellow);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(50, 5, "Number of Times Numbers Drawn");
    dc.TextOut(5, 395, "From:");
    dc.TextOut(22, 415, "To:");
    dc.TextOut(325, 5, "Bonus Numbers:");
    dc.SetTextColor(colour::Blue);
    dc.TextOut(440, 5, s.BonusMode == 7 ? "Excluded" : "Included");
    dc.TextOut(51, 395, "Friday June 10, 1994");
    dc.TextOut(51, 415, s.DateCountText);
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);

    const FrequencyChartResult r =
        ComputeFrequencyChart(s.history.DrawArchive, s.SelectedDraw, s.BonusMode);
    dc.SetTextColor(colour::Purple);
    for (const ChartTick& t : r.ticks) {
        const int y = 355 - t.level;
        if (t.labelled) {
            dc.TextOut(3, 347 - t.level, FormatNumber(t.value, 4), 4);
            DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, colour::Purple);
        } else {
            DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, colour::Purple);
        }
    }
    dc.TextOut(3, 355, FormatNumber(r.lowest, 4), 4);

    for (int n = kNumbers; n >= 1; --n) {
        const ChartBar& b = r.bars[n];
        DrawLine(dc, b.x, 355, b.x, b.top, PenStyle::Solid, 3, colour::Purple);
        if (b.guide) DrawLine(dc, 41, b.top, b.x, b.top, PenStyle::Dotted, 1, colour::Magenta);
    }
}

}  // namespace morvane
