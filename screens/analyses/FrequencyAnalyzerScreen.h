#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 1: how often each number was drawn in the chosen period, as bars.
class FrequencyAnalyzerScreen : public ScreenWindow {
public:
    FrequencyAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
