#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// Screen 3: how often every other number was drawn together with the tested
// number in the chosen period; a click on a bar or label picks the number.
class ConjunctionAnalyzerScreen : public ScreenWindow {
public:
    ConjunctionAnalyzerScreen(ScreenHost& app, std::string caption);
    void Paint(DeviceContext& dc) override;
    void LeftButtonDown(int x, int y) override;

    int PickX() const { return pickX_; }

private:
    int pickX_;  // x of the last accepted click; kNoPick when none is pending
};

}  // namespace morvane
