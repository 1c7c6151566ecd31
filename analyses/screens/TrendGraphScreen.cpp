/*
 * Draws the trend of the tested number as one connected line around a zero line, over a grid of
 * nine steps up and nine down. ComputeTrend supplies the points in screen coordinates along with
 * the count and closing date texts, working from the archive, the selected draw, the tested number
 * and the bonus mode. Paint lays down the frame and headings, then the grid, and the curve last so
 * that it lies on top.
 */
#include "analyses/screens/TrendGraphScreen.h"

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

// These match kTestedNumberButtons except for Exit, which carries ExitSubScreen and so reaches a
// different handler in the command table.
constexpr std::array<ButtonLayout, 5> kButtons{{
    {Button::BonusIncluded, "Bonus # INCLUDED", 7, 395, 153, 40},
    {Button::BonusExcluded, "Bonus # EXCLUDED", 160, 395, 153, 40},
    {Button::NumberDown, "Number DN", 313, 395, 106, 40},
    {Button::NumberUp, "Number UP", 419, 395, 106, 40},
    {Button::ExitSubScreen, "Exit", 525, 395, 107, 40},
}};

}  // namespace

TrendGraphScreen::TrendGraphScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::TrendGraph, std::move(caption), "menu_2", kButtons) {}

void TrendGraphScreen::Paint(DeviceContext& dc) {
    const SharedState& s = state();
    const TrendResult r =
        ComputeTrend(s.history.DrawArchive, s.SelectedDraw, s.TestedNumber, s.BonusMode);

    dc.SetBkColor(colour::LightGrey);
    FillBox(dc, 1, 1, 637, 439, 3, colour::Red);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(500, 5, "Tested Number:");
    dc.TextOut(94, 5, "From:");
    dc.TextOut(111, 20, "To:");
    dc.TextOut(22, 35, "Bonus Numbers:");
    dc.SetTextColor(colour::Purple);
    dc.TextOut(10, 5, r.countText);
    dc.TextOut(140, 5, s.DateText);
    dc.TextOut(140, 20, r.toDateText);
    dc.SetTextColor(colour::Blue);
    dc.TextOut(610, 5, FormatNumber(s.TestedNumber, 2), 2);
    dc.TextOut(140, 35, s.BonusMode == 8 ? "Included" : "Excluded");

    DrawLine(dc, 10, 220, 610, 220, PenStyle::Solid, 1, colour::Blue);
    dc.TextOut(624, 212, "0");
    // A step is 18 pixels, and y grows downwards, so plus steps are subtracted: +3 lies at 220 -
    // 54 = 166 and -3 at 274. The ninth lines, at 58 and 382, stay between the headings and the
    // buttons at 395. Labels sit 8 pixels higher than their lines.
    for (int i = 1; i <= 9; ++i) {
        DrawLine(dc, 8, 220 + 18 * i, 610, 220 + 18 * i, PenStyle::Dotted, 1, colour::Yellow);
        DrawLine(dc, 8, 220 - 18 * i, 610, 220 - 18 * i, PenStyle::Dotted, 1, colour::Yellow);
        dc.TextOut(613, 212 - 18 * i, GridLabel('+', i), 3);
        dc.TextOut(616, 212 + 18 * i, GridLabel('-', i), 3);
    }

    const Pen previous = dc.SelectPen({PenStyle::Solid, 4, colour::Red});
    // The curve starts on the zero line, and each LineTo continues from the point before, so the
    // order of r.points matters. Without points nothing is drawn.
    dc.MoveTo(7, 220);
    for (const TrendPoint& p : r.points) dc.LineTo(p.x, p.y);
    // Without this, later drawing on the same context would go on with the thick red pen.
    dc.SelectPen(previous);
}

}  // namespace morvane
