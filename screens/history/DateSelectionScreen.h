#pragma once
#include <string>

#include "framework/ScreenWindow.h"
#include "history/DateTexts.h"
#include "history/Draw.h"
#include "screens/history/DrawNumberBoxes.h"

namespace morvane {

// What the three date-selection screens share: a month calendar with the
// selected draw's day framed in red, the draw's date and its eight numbers.
class DateSelectionScreen : public ScreenWindow {
public:
    void Paint(DeviceContext& dc) override;
    // 11115 redraws the date panel for the current selection.
    void InternalCommand(int command) override;

    // Rewrites DateText and DateCountText and draws the calendar cells, the
    // date line and the numbers of the selected draw, at once on the surface.
    void ShowSelectedDraw();
    // Page Up and Page Down step 8 draws, Home and End go to the first and
    // last draw, Ctrl+G asks for a date or a draw number to go to.
    bool TypedKey(const QKeyEvent& event) override;

protected:
    DateSelectionScreen(ScreenHost& app, const ScreenIdentity& identity,
                        std::span<const ButtonLayout> buttons, const char* instruction,
                        int instructionX);
    // Sets DateText and DateCountText for the selection made on opening.
    void UpdateDateTexts();

private:
    // The numbers shown in the boxes for the selection.
    virtual Draw SelectedNumbers() = 0;
    // Selects `draw` when this screen offers it; false when it does not.
    virtual bool SelectDraw(int draw) = 0;
    virtual void SelectFirstDraw() = 0;
    void GoToTypedDraw();
    // The selected draw's calendar page, its texts in the program's language.
    CalendarPage ShownPage() const;
    // "Canadian 'Lotto Max' Numbers Drawn on:"
    std::string Heading() const;
    int InstructionX(const std::string& instruction) const;
    std::vector<ScreenItem> Described(const CalendarPage& page, const Draw& numbers,
                                      const DrawNumberBoxes& boxes) const;

    const char* instruction_;
    int instructionX_;
};

}  // namespace morvane
