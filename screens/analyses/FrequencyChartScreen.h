#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 11: how often each number was drawn from day one up to the draw
// selected on screen 5, with the spread between the least and the most drawn
// number filling the chart.
class FrequencyChartScreen : public ScreenWindow {
public:
    FrequencyChartScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
