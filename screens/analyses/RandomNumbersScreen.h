#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 10: the random set in seven boxes of large dot-matrix digits.
class RandomNumbersScreen : public ScreenWindow {
public:
    RandomNumbersScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
};

}  // namespace morvane
