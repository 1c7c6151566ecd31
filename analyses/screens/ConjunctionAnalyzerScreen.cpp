#include "analyses/screens/ConjunctionAnalyzerScreen.h"

#include <array>

#include "analyses/ConjunctionAnalysis.h"
#include "analyses/Periods.h"
#include "framework/NumberLabels.h"
#include "framework/Primitives.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "text/FormatNumber.h"

namespace morvane {
namespace {

constexpr std::array<ButtonLayout, 3> kButtons{{
    {Button::BonusIncluded, "Bonus # INCLUDED", 7, 395, 223, 40},
    {Button::BonusExcluded, "Bonus # EXCLUDED", 230, 395, 223, 40},
    {Button::Exit, "Exit", 453, 395, 179, 40},
}};

}  // namespace

ConjunctionAnalyzerScreen::ConjunctionAnalyzerScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::ConjunctionAnalyzer, std::move(caption), "menu3", kButtons),
      pickX_(kNoPick) {
    state().PeriodChoice = 1;
}

void ConjunctionAnalyzerScreen::LeftButtonDown(int x, int y) {
    pickX_ = x;
    if (ConjunctionClickAccepted(x, y)) InvalidateDrawingArea();
    else pickX_ = kNoPick;
}

void ConjunctionAnalyzerScreen::Paint(DeviceContext& dc) {
    SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, colour::DarkGreen);

    // The stored click picks the number again on every paint.
    if (pickX_ < kPickLimit) s.TestedNumber = NumberAtPickX(pickX_);

    WriteNumberLabels(dc, colour::Maroon, s.TestedNumber, colour::Yellow);
    dc.SetTextColor(colour::Blue);
    dc.TextOut(160, 5, s.BonusMode == 8 ? "Included" : "Excluded", 8);
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, colour::DarkGreen);

    dc.SetTextColor(colour::Maroon);
    const bool known = s.PeriodChoice >= 1 && s.PeriodChoice <= 5;
    if (known) dc.TextOut(230, 5, PeriodChartLabel[s.PeriodChoice]);

    const int firstRow = known ? PeriodFirstRow[s.PeriodChoice] : PeriodFirstRow[1];
    const ConjunctionResult r =
        ComputeConjunction(s.history.RecentDraws, firstRow, s.TestedNumber, s.BonusMode);

    dc.SetTextColor(colour::Yellow);
    dc.TextOut(480, 5, FormatNumber(s.TestedNumber, 2), 2);
    dc.TextOut(558, 5, FormatNumber(r.drawn, 3), 3);
    dc.SetTextColor(colour::Purple);
    dc.TextOut(420, 5, "Number:");
    dc.TextOut(510, 5, "Drawn:");
    dc.TextOut(45, 5, "Bonus Numbers:");
    dc.TextOut(590, 5, r.drawn == 1 ? "Time" : "Times");

    for (const ScaleMark& m : ScaleMarks(r.scale, 360, 340)) {
        if (!m.labelled) continue;
        dc.TextOut(8, 347 - m.y, FormatNumber(m.value, 3), 3);
        DrawLine(dc, 36, 355 - m.y, 40, 355 - m.y, PenStyle::Solid, 1, colour::Purple);
    }
    dc.TextOut(8, 348, FormatNumber(r.scale.lowest, 3), 3);

    for (int n = kNumbers; n >= 1; --n) {
        if (n == s.TestedNumber) continue;
        const int x = 12 * n + 49;
        const int h = (r.count[n] - r.scale.lowest) * r.scale.scale;
        const int y = h == 0 ? 356 : 355 - h;
        DrawLine(dc, x, 355, x, y, PenStyle::Solid, 3, colour::Navy);
        if (r.count[n] != r.scale.lowest)
            DrawLine(dc, 44, y, x, y, PenStyle::Dotted, 1, colour::Magenta);
    }
}

}  // namespace morvane
