#pragma once
#include "history/DateNavigation.h"
#include "screens/history/DateSelectionScreen.h"

namespace morvane {

// Screen 7: picks the draw to enter or change, among the last 104 and the next one.
class EntryDateScreen : public DateSelectionScreen {
public:
    EntryDateScreen(ScreenHost& app, const ScreenIdentity& identity);

private:
    Draw SelectedNumbers() override;
    bool SelectDraw(int draw) override;
    void SelectFirstDraw() override;
    void Select(EntrySelection selection);
};

}  // namespace morvane
