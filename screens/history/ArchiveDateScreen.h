#pragma once
#include "screens/history/DateSelectionScreen.h"

namespace morvane {

// A date screen that browses every stored draw: the frequency chart's end
// date and the trend graph's start date. Both have the same eight buttons,
// only the caption of the button that opens the sub-screen differs.
class ArchiveDateScreen : public DateSelectionScreen {
protected:
    ArchiveDateScreen(ScreenHost& host, const ScreenIdentity& identity, const char* viewCaption,
                      const char* instruction, int instructionX, int selectedDraw);

public:
    // With no stored draws there is nothing to chart: the sub-screen's
    // button is greyed and does nothing.
    bool HandleOwnId(int id) override;

private:
    Draw SelectedNumbers() override;
    bool SelectDraw(int draw) override;
    void SelectFirstDraw() override;
};

}  // namespace morvane
