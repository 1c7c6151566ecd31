/*
 * Paints one mark for each number of each draw in period 1 and lets a click choose the number
 * whose marks stand out. A click is only noted in pendingNumber_ and passed on as an internal
 * command; DrawMarks then stores it in the shared state and paints the marks over the old ones.
 * Paint ends with the same DrawMarks, so a full repaint and a click lead to the same picture.
 * AccessibleItems works the marks out again from the shared state, not from anything painted.
 */
#include "screens/analyses/PatternsScreen.h"

#include <QCoreApplication>
#include <array>
#include <span>

#include "analyses/GamePeriods.h"
#include "analyses/PatternGrid.h"
#include "framework/Primitives.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenText.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"
#include "screens/analyses/ControlButtons.h"
#include "screens/analyses/DrawColumns.h"
#include "screens/analyses/TimeAxisLine.h"

namespace morvane {
namespace {

// The erased colour is also the screen's background colour, so painting a mark with it removes the
// mark without clearing the grid.
Rgb MarkColour(MarkKind kind) {
    switch (kind) {
    case MarkKind::Erased: return colour::LightGrey;
    case MarkKind::Indicated: return colour::Yellow;
    default: return colour::Purple;
    }
}

constexpr TimeAxisLine kAxisLine{.title = QT_TRANSLATE_NOOP("TimeAxisLine", "Two Year Draws"),
                                 .backX = 8, .titleX = 270, .presentX = 568, .y = 370,
                                 .sideColour = colour::Navy, .titleColour = colour::Blue};

std::string IndicatedLabel() {
    return ScreenText::translate("PatternsScreen", "Indicated Number:");
}

}  // namespace

PatternsScreen::PatternsScreen(ScreenHost& app, const ScreenIdentity& identity)
    : ScreenWindow(app, identity, kBonusButtons) {
    state().PeriodChoice = 1;
}

void PatternsScreen::LeftButtonDown(int, int y) {
    const int numbers = state().history.game.numbers;
    // With 49 numbers a band is 333 / 49 = 6 pixels high, so a click at y 40 gives (40 - 24) / 6 +
    // 1 = 3. The x is ignored: a row answers over its whole width.
    const int number = PatternsGridFor(numbers).NumberAt(y, numbers);
    if (number == 0) return;
    // Must be set before the command goes out, since DrawMarks finds the clicked number only here.
    pendingNumber_ = number;
    host().SendInternal(Internal::RedrawPatternGrid);
}

void PatternsScreen::InternalCommand(int command) {
    if (command != Internal::RedrawPatternGrid) return;
    // Draws straight on the window, over the marks already there, without asking for a full
    // repaint.
    ClientDC dc(*this);
    DrawMarks(*dc);
}

void PatternsScreen::DrawMarks(DeviceContext& dc) {
    SharedState& s = state();
    dc.SetBkColor(colour::LightGrey);
    dc.SetTextColor(colour::Blue);
    // Taken before anything is drawn, so the heading and the marks below already use the new
    // number. The reset keeps a later repaint from storing an old click over whatever the shared
    // state holds by then.
    if (pendingNumber_) {
        s.TestedNumber = *pendingNumber_;
        pendingNumber_.reset();
    }
    const bool included = s.BonusMode == BonusMode::Included;
    // The shorter word is followed by a blank, which covers the other's last letter.
    dc.TextOut(ScreenText::After(235, ScreenText::BonusLabel(), 350), 5,
               ScreenText::BonusMode(included) + (included ? " " : ""), 9);
    dc.SetTextColor(colour::Yellow);
    dc.TextOut(ScreenText::After(480, IndicatedLabel(), 604), 5,
               IndicatedNumberText(s.TestedNumber), 3);
    const GameShape& game = s.history.game;
    const int positions = game.CountedPositions(s.BonusMode);
    const PatternsGrid grid = PatternsGridFor(game.numbers);
    const HistoryPeriods periods = PeriodsOf(s.history);
    const std::span<const Draw> draws = periods.Draws(s.history.DrawArchive, 1);
    const int n = static_cast<int>(draws.size());
    const DrawColumns columns = DrawColumnsFor(n);
    for (int i = 1; i <= n; ++i) {
        const int x = columns.XOfDraw(i, n);
        // Visits the bonus positions in both bonus modes: a mark that has to be erased must still
        // be reached, and PatternMarkKind decides its kind from the counted positions.
        for (int j = 1; j <= game.drawn + game.bonus; ++j) {
            const int v = draws[i - 1][j];
            // Passes over an entry that is no number of the game and so has no band; a 0 would
            // land above the grid.
            if (v < 1 || v > game.numbers) continue;
            const Rgb c = MarkColour(PatternMarkKind(j, v, positions, s.TestedNumber));
            // The mark: one column down the band of its number but its top
            // row. Two draws a week make some 1,700 of them.
            const int top = grid.BandTop(v) + 1;
            // For number 3 with 6-pixel bands the band starts at y 36, so the mark covers 37 to 41
            // and row 36 stays free between neighbours.
            dc.FillSolid(x, top, x + 1, top + grid.rowPitch - 1, c);
        }
    }
}

std::vector<ScreenItem> PatternsScreen::AccessibleItems() const {
    const SharedState& s = state();
    const GameShape& game = s.history.game;
    const int positions = game.CountedPositions(s.BonusMode);
    const PatternsGrid grid = PatternsGridFor(game.numbers);
    const std::span<const Draw> draws = PeriodsOf(s.history).Draws(s.history.DrawArchive, 1);
    const int n = static_cast<int>(draws.size());
    std::vector<ScreenItem> items{
        TextItem(235, 5,
                 ScreenText::BonusLabel() + " " +
                     ScreenText::BonusMode(s.BonusMode == BonusMode::Included)),
        TextItem(480, 5, IndicatedLabel(),
                 QCoreApplication::translate("PatternsScreen", "Indicated Number: %1")
                     .arg(s.TestedNumber)),
    };
    for (int v = 1; v <= game.numbers; ++v) {
        int marked = 0, newest = -1;  // newest: draws back from the latest
        for (int i = 1; i <= n; ++i) {
            // A draw counts once however many of its positions match, so marked cannot exceed n.
            bool shown = false;
            for (int j = 1; j <= game.drawn + game.bonus; ++j)
                shown |= draws[i - 1][j] == v && PatternMarkKind(j, v, positions, s.TestedNumber) != MarkKind::Erased;
            if (!shown) continue;
            ++marked;
            // The draws run from the oldest to the latest, so the last match wins: with 208 draws,
            // a match at i = 205 stands 3 draws back.
            newest = n - i;
        }
        // The case of no mark is tested first, so the -1 in newest does not reach the text.
        QString name = marked == 0 ? QCoreApplication::translate(
                                         "PatternsScreen", "%1: marked in none of the %2 draws")
                                         .arg(v)
                                         .arg(n)
                       : newest == 0
                           ? QCoreApplication::translate(
                                 "PatternsScreen",
                                 "%1: marked in %2 of the %3 draws, the newest in the latest draw")
                                 .arg(v)
                                 .arg(marked)
                                 .arg(n)
                           : QCoreApplication::translate(
                                 "PatternsScreen",
                                 "%1: marked in %2 of the %3 draws, the newest %4 draws back")
                                 .arg(v)
                                 .arg(marked)
                                 .arg(n)
                                 .arg(newest);
        if (v == s.TestedNumber)
            name += QCoreApplication::translate("PatternsScreen", ", indicated");
        items.push_back({.role = QAccessible::Graphic,
                         .name = name,
                         .rect = QRect(8, grid.BandTop(v), 622, grid.rowPitch)});
    }
    for (ScreenItem& item : kAxisLine.Described()) items.push_back(std::move(item));
    return items;
}

void PatternsScreen::Paint(DeviceContext& dc) {
    dc.SetBkColor(colour::LightGrey);
    FrameBox(dc, 1, 1, 636, 438, 3, colour::Violet);
    const DrawColumns columns = DrawColumnsFor(PeriodsOf(state().history).length[1]);
    for (int k = 1; k <= columns.columns; ++k)
        DrawLine(dc, columns.X(k), 357, columns.X(k), 363, PenStyle::Solid, 1, colour::Maroon);
    kAxisLine.Draw(dc);
    dc.SetTextColor(colour::Navy);
    dc.TextOut(235, 5, ScreenText::BonusLabel());
    dc.SetTextColor(colour::Maroon);
    dc.TextOut(480, 5, IndicatedLabel());
    DrawMarks(dc);
}

}  // namespace morvane
