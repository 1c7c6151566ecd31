#pragma once
#include <string>
#include <utility>
#include <vector>

#include "entry/EntryRules.h"
#include "framework/ScreenWindow.h"
#include "screens/entry/EntryGrid.h"

namespace morvane {

// Screen 13: the numbers of the selected draw, entered or changed by clicks
// on a grid of the numbers of the draw's era, with a validity line and saving.
class DrawEntryScreen : public ScreenWindow {
public:
    DrawEntryScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    void InternalCommand(int command) override;
    void LeftButtonDown(int x, int y) override;
    void RightButtonDown(int x, int y) override;
    bool TakesRightClick() const override { return true; }  // it picks the bonus
    bool HandleOwnId(int id) override;
    // With an entry that differs from the saved draw, asks whether to save it.
    LeaveOutcome ConfirmLeave() override;
    // A number's digits then Space, Enter or a comma pick it as a left click
    // would; "b" before them makes it the bonus, as a right click would.
    // Backspace takes back a digit being typed, else the last typed pick.
    bool TypedKey(const QKeyEvent& event) override;
    // The date, the entry's boxes, the validity line, each number's box with
    // its picked or bonus state, then the instructions.
    std::vector<ScreenItem> AccessibleItems() const override;

    const EntryState& Entry() const { return entry_; }
    // The shape of the edited draw's era and the grid laid out for it.
    const GameShape& Shape() const { return shape_; }
    const EntryGrid& Grid() const { return grid_; }

private:
    void RecordClick(int x, int y, bool bonus);
    // Applies the recorded click and redraws the entry, the frames and the validity line.
    void EntryClick();
    // Whether the history has room for the draw being edited.
    bool HistoryHasRoom() const;

    void PickTypedNumber();
    void UndoTypedPick();

    GameShape shape_;
    EntryGrid grid_;
    EntryState entry_;
    Draw savedDraw_;  // the selected draw as the history holds it
    std::string typed_;        // the digits of the number being typed
    bool typedBonus_ = false;  // "b" came before them
    // The entry before and after each typed pick, newest last.
    std::vector<std::pair<Draw, Draw>> typedPicks_;
};

}  // namespace morvane
