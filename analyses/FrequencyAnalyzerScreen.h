#pragma once
#include "app/ScreenWindow.h"

namespace morvane {

// Screen 1: how often each number was drawn in the chosen period, as bars.
class FrequencyAnalyzerScreen : public ScreenWindow {
public:
    FrequencyAnalyzerScreen(App& app, std::string caption);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
