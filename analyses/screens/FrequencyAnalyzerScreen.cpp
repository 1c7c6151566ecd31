#include "analyses/screens/FrequencyAnalyzerScreen.h"

#include <array>

#include "analyses/FrequencyAnalysis.h"
#include "analyses/Periods.h"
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

FrequencyAnalyzerScreen::FrequencyAnalyzerScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::FrequencyAnalyzer, std::move(caption), "menu1", kButtons) {
    state().PeriodChoice = 1;
}

void FrequencyAnalyzerScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);

    WriteNumberLabels(dc, colour::Yellow);
    dc.SetTextColor(colour::Blue);
    dc.TextOut(265, 5, s.BonusMode == 8 ? "Included" : "Excluded", 8);
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);

    dc.SetTextColor(colour::Maroon);
    const bool known = s.PeriodChoice >= 1 && s.PeriodChoice <= 5;
    if (known) dc.TextOut(450, 5, PeriodChartLabel[s.PeriodChoice]);

    const int firstRow = known ? PeriodFirstRow[s.PeriodChoice] : PeriodFirstRow[1];
    const FrequencyResult r = ComputeFrequency(s.history.RecentDraws, firstRow, s.BonusMode);

    dc.SetTextColor(colour::Navy);
    dc.TextOut(150, 5, "Bonus Numbers:");
    for (const ScaleMark& m : ScaleMarks(r.scale)) {
        if (m.labelled) {
            dc.TextOut(8, 347 - m.y, FormatNumber(m.value, 3), 3);
            DrawLine(dc, 35, 355 - m.y, 39, 355 - m.y, PenStyle::Solid, 1, colour::Purple);
        } else {
            DrawLine(dc, 37, 355 - m.y, 39, 355 - m.y, PenStyle::Solid, 1, colour::Purple);
        }
    }
    dc.TextOut(8, 350, FormatNumber(r.scale.lowest, 3), 3);

    for (int n = kNumbers; n >= 1; --n) {
        const int x = 12 * n + 49;
        const int h = (r.count[n] - r.scale.lowest) * r.scale.scale;
        const int y = h == 0 ? 356 : 355 - h;
        DrawLine(dc, x, 355, x, y, PenStyle::Solid, 3, colour::Purple);
        if (r.count[n] != r.scale.lowest)
            DrawLine(dc, 41, y, x, y, PenStyle::Dotted, 1, colour::Magenta);
    }
}

}  // namespace morvane
