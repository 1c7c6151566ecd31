#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 6: the last 104 draws as a grid of marks, one row per number, the
// indicated number's marks in yellow; a click on a row indicates its number.
class PatternsScreen : public ScreenWindow {
public:
    PatternsScreen(ScreenHost& app, std::string caption);
    void Paint(DeviceContext& dc) override;
    void InternalCommand(int command) override;
    void LeftButtonDown(int x, int y) override;

private:
    // Takes a pending click, then redraws the heading values and every mark.
    void DrawMarks(DeviceContext& dc);

    int pendingClick_ = -1;  // y of a click not yet taken, -1 when none
};

}  // namespace morvane
