#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 9: how often the tested number skipped each number of draws between
// its appearances, over the chosen period, in a ten by ten table.
class SkippingHabitScreen : public ScreenWindow {
public:
    SkippingHabitScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    // 11117 recounts and redraws the variable parts of the table.
    void InternalCommand(int command) override;

private:
    void ShowTable();
};

}  // namespace morvane
