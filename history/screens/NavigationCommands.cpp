/*
 * Moves the selection in the shared state by a button's code, by the archive's rule or the entry
 * screen's according to ScreenState, then sends an internal message; in other states it does
 * nothing.
 */
#include "history/screens/NavigationCommands.h"

#include "framework/ScreenHost.h"
#include "history/DateNavigation.h"

namespace morvane {

void NavigateDraws(ScreenHost& app, ScreenWindow&, int code) {
    SharedState& s = app.state;
    switch (s.ScreenState) {
    case 5: case 8:
        s.SelectedDraw = StepArchiveSelection(s.SelectedDraw, s.SelectionLimit, code);
        break;
    case 7: {
        const EntrySelection next =
            StepEntrySelection({s.EntryRow, s.SelectedDraw}, s.EntryTotal, code);
        s.EntryRow = next.row;
        s.SelectedDraw = next.selectedDraw;
        break;
    }
    default: return;  // a sub-screen is open, or no date-selection screen is in use
    }
    app.SendInternal(11115);
}

}  // namespace morvane
