#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 12: the frequency trend of the tested number from the draw selected
// on screen 8, over at most 600 draws.
class TrendGraphScreen : public ScreenWindow {
public:
    TrendGraphScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
