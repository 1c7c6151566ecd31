/*
 * Saves an edited draw so that memory and file stay in step: the draw goes into a copy of the
 * history, the copy is written out, and only then does it become the shared history. A refused
 * draw or a failed write returns early with the shared state as it was.
 */
#include "entry/screens/EntryCommands.h"

#include "framework/DialogHost.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"

namespace morvane {

void SaveEntry(ScreenHost& host, ScreenWindow& entryScreen, const Draw& draw) {
    SharedState& s = host.state;
    const int index = s.SelectedDraw;
    DrawHistory after = s.history;
    if (!SaveDraw(after, index, draw)) return;
    const std::string error =
        s.HistoryFile.empty()
            ? "the saved history found at start-up could not be moved aside, so nothing is "
              "written over it"
            : SaveDrawToDatabase(s.HistoryFile, after, index);
    if (!error.empty()) {
        host.dialogs.Message(&entryScreen, "Morvane",
                            "The draw could not be saved: " + error + ".\n\nNothing has changed.");
        return;
    }
    s.history = std::move(after);
    host.Click(entryScreen, Button::ExitSubScreen);
    // The date selection takes the history as it now stands, still on the saved draw.
    s.EntryTotal = s.history.TotalDraws;
    s.SelectedDraw = index;
    // The newest draw, index EntryTotal - 1, gets row kBlankRow - 1.
    s.EntryRow = index - s.EntryTotal + kBlankRow;
    host.ScreenInUse().InvalidateDrawingArea();
}

}  // namespace morvane
