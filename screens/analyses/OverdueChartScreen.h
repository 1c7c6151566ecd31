#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 4: every number rated from 0 ("HOT") to 10 ("COLD") as bars.
class OverdueChartScreen : public ScreenWindow {
public:
    OverdueChartScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
