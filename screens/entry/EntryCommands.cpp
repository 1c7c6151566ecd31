/*
 * Carries an entered draw into the history and leads back to the date selection. SaveEntry makes
 * the change on a copy, writes that to the database and puts it in place of the history in memory
 * only once the write has succeeded. A failed write leaves the entry screen open; a file changed
 * elsewhere is read again and the screen closes.
 */
#include "screens/entry/EntryCommands.h"

#include <algorithm>
#include <utility>

#include "framework/DialogHost.h"
#include "framework/HistoryReload.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/SelectionsFit.h"
#include "history/HistoryDatabase.h"
#include "history/SaveDraw.h"
#include "resources/CommandIds.h"
#include "screens/entry/TicketWinsNotice.h"

namespace morvane {
namespace {

// Closes the entry screen back to the date selection, on draw `index` or the
// nearest draw it can select.
void BackToDateSelection(ScreenHost& host, ScreenWindow& entryScreen, int index) {
    SharedState& s = host.state;
    // Closing comes first, so that ScreenInUse() below is no longer the entry screen.
    host.Click(entryScreen, Button::ExitSubScreen);
    s.EntryTotal = s.history.TotalDraws;
    s.SelectedDraw = std::clamp(index, std::max(0, s.EntryTotal - kRingSize), s.EntryTotal);
    // Keeps the row in step with the draw: the slot after the last draw, SelectedDraw ==
    // EntryTotal, gives kBlankRow, and the last draw the row before it.
    s.EntryRow = s.SelectedDraw - s.EntryTotal + kBlankRow;
    host.ScreenInUse().InvalidateDrawingArea();
}

}  // namespace

void SaveEntry(ScreenHost& host, ScreenWindow& entryScreen, const Draw& draw) {
    SharedState& s = host.state;
    const int index = s.SelectedDraw;
    DrawHistory after = s.history;
    if (!SaveDraw(after, index, draw)) return;
    // A reason in SavingOff takes the place of the write and is reported like a failed one.
    const SaveResult result = s.SavingOff.empty()
                                  ? SaveDrawToDatabase(s.HistoryFile, s.history, after, index)
                                  : SaveResult{SaveResult::Status::Failed, s.SavingOff};
    switch (result.status) {
    case SaveResult::Status::Saved: {
        const DrawHistory before = std::exchange(s.history, std::move(after));
        FitSelectionsToGame(s, before.game);
        BackToDateSelection(host, entryScreen, index);
        TellTicketWins(host.dialogs, &host.ScreenInUse(), s.HistoryFile, before, s.history);
        return;
    }
    case SaveResult::Status::Failed:
        host.dialogs.Message(&entryScreen, "Morvane",
                             "The draw could not be saved: " + result.problem + ".\n\nNothing has changed.");
        return;
    case SaveResult::Status::ChangedElsewhere: {
        const std::string reloaded = ReloadHistory(s);
        // The message belongs to the entry screen, so it has to be shown before that screen is
        // closed.
        host.dialogs.Message(&entryScreen, "Morvane",
                             "The draw was not saved: the saved history was changed outside this window "
                             "(by another copy of Morvane or an import) since it was read.\n\n" +
                                 reloaded + " Enter the draw again if it is still needed.");
        BackToDateSelection(host, entryScreen, index);
        return;
    }
    }
}

}  // namespace morvane
