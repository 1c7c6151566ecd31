#pragma once
#include "entry/EntryRules.h"
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 13: the eight numbers of the selected draw, entered or changed by
// clicks on a grid of the game's numbers, with a validity line and saving.
class DrawEntryScreen : public ScreenWindow {
public:
    DrawEntryScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    void InternalCommand(int command) override;
    void LeftButtonDown(int x, int y) override;
    void RightButtonDown(int x, int y) override;
    bool HandleOwnId(int id) override;
    // With an entry that differs from the saved draw, asks whether to save it.
    LeaveOutcome ConfirmLeave() override;

    const EntryState& Entry() const { return entry_; }

private:
    void RecordClick(int x, int y, bool bonus);
    // Applies the recorded click and redraws the entry, the frames and the validity line.
    void EntryClick();
    // Whether the history has room for the draw being edited.
    bool HistoryHasRoom();

    EntryState entry_;
    Draw savedDraw_;  // the selected draw as the history holds it
};

}  // namespace morvane
