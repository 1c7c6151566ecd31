/*
 * Shows the recent draws as a grid of small marks, one column per draw and one row per number,
 * with one number picked out in colour. A click is only noted by LeftButtonDown, which then sends
 * an internal command; InternalCommand answers it by calling DrawMarks, and there the click
 * becomes the shared tested number. Paint draws the fixed parts and ends in the same DrawMarks.
 */
#include "analyses/screens/PatternsScreen.h"

#include <array>

#include "analyses/PatternGrid.h"
#include "analyses/screens/ControlButtons.h"
#include "framework/Primitives.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// Erased marks take the background colour, so redrawing one wipes what an earlier bonus mode left
// there and the grid needs no clearing first.
Rgb MarkColour(MarkKind kind) {
    switch (kind) {
    case MarkKind::Erased: return colour::LightGrey;
    case MarkKind::Indicated: return colour::Yellow;
    default: return colour::Purple;
    }
}

}  // namespace

PatternsScreen::PatternsScreen(ScreenHost& app, std::string caption)
    : ScreenWindow(app, Screen::Patterns, std::move(caption), "menu6", kBonusButtons) {
    state().PeriodChoice = 1;
}

void PatternsScreen::LeftButtonDown(int, int y) {
    if (PatternRowAt(y) == 0) return;
    // The position must be stored before the command is sent, because the redraw that the command
    // sets off reads it.
    pendingClick_ = y;
    host().SendInternal(Internal::RedrawPatternGrid);
}

void PatternsScreen::InternalCommand(int command) {
    if (command != Internal::RedrawPatternGrid) return;
    // Only the marks and heading values are redrawn, straight onto the window; the frame and fixed
    // labels stay as Paint left them.
    ClientDC dc(*this);
    DrawMarks(*dc);
}

void PatternsScreen::DrawMarks(DeviceContext& dc) {
    SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    dc.SetTextColor(colour::Blue);
    if (pendingClick_ > 23) {
        s.TestedNumber = PatternRowAt(pendingClick_);
        // The click is used up here; otherwise a later repaint would apply it again and undo a
        // number chosen since by other means.
        pendingClick_ = -1;
    }
    dc.TextOut(350, 5, s.BonusMode == 8 ? "Included " : "Excluded", 9);
    dc.SetTextColor(colour::Yellow);
    dc.TextOut(604, 5, IndicatedNumberText(s.TestedNumber), 3);
    for (int i = 1; i <= kRingSize; ++i) {
        for (int j = 1; j <= 8; ++j) {
            const int v = s.history.RecentDraws[i][j];
            const Rgb c = MarkColour(PatternMarkKind(j, v, s.BonusMode, s.TestedNumber));
            // Columns are 6 pixels apart and rows 7: number 5 in draw 10 gets the box from (64,
            // 53) to (65, 59).
            FillBox(dc, 6 * i + 4, 7 * v + 18, 6 * i + 5, 7 * v + 24, 1, c);
        }
    }
}

void PatternsScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(colour::LightGrey);
    FrameBox(dc, 1, 1, 636, 438, 3, colour::Violet);
    // The ticks use the same x, 6 * i + 4, as the marks in DrawMarks, so the two must change
    // together.
    for (int i = 1; i <= kRingSize; ++i)
        DrawLine(dc, 6 * i + 4, 357, 6 * i + 4, 363, PenStyle::Solid, 1, colour::Maroon);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(8, 370, "<-Two Years Back");
    dc.TextOut(568, 370, "Present->");
    dc.TextOut(235, 5, "Bonus Numbers:");
    dc.SetTextColor(colour::Blue);
    dc.TextOut(270, 370, "Two Year Draws");
    dc.SetTextColor(colour::Maroon);
    dc.TextOut(480, 5, "Indicated Number:");
    DrawMarks(dc);
}

}  // namespace morvane
