#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 2: the tested number's drawing record over the last 104 draws, with
// slope, correlation, frequency and a regression line for each of five periods.
class RegressionAnalyzerScreen : public ScreenWindow {
public:
    RegressionAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
