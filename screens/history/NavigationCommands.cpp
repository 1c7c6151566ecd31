/*
 * Steps the selection in the shared state by the rule of the date screen that ScreenState names,
 * then has the panel redrawn.
 */
#include "screens/history/NavigationCommands.h"

#include "framework/ScreenHost.h"
#include "history/DateNavigation.h"
#include "resources/CommandIds.h"

namespace morvane {

void NavigateDraws(ScreenHost& app, ScreenWindow&, int code) {
    SharedState& s = app.state;
    switch (s.ScreenState) {
    case Screen::FrequencyChartDate:
    case Screen::TrendGraphDate:
        s.SelectedDraw = StepArchiveSelection(s.SelectedDraw, s.SelectionLimit, code);
        break;
    case Screen::EntryDate: {
        // The row and the draw are stepped as a pair and both stored, so numbers and date stay on
        // the same draw.
        const EntrySelection next =
            StepEntrySelection({s.EntryRow, s.SelectedDraw}, s.EntryTotal, code);
        s.EntryRow = next.row;
        s.SelectedDraw = next.selectedDraw;
        break;
    }
    default: return;  // a sub-screen is open, or no date-selection screen is in use
    }
    app.SendInternal(Internal::ShowSelectedDraw);
}

}  // namespace morvane
