#pragma once
#include <optional>

#include "framework/ScreenWindow.h"
#include "history/GameShape.h"
#include "screens/analyses/BarChart.h"

namespace morvane {

// Where a click picks a number: each number has a band one bar pitch wide
// with its bar in the middle, and clicks are taken inside the chart's bounds only.
struct ConjunctionPicking {
    int left = 55, right = 618, top = 31, bottom = 392;
    int bandWidth = 12;
    constexpr bool Accepted(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    int NumberAt(int x) const { return static_cast<int>((x - left) / static_cast<double>(bandWidth)) + 1; }
    constexpr int BandCentre(int number) const { return left + bandWidth * (number - 1) + bandWidth / 2; }
};

// The bands of the bars of 1..numbers, where BarsFor(numbers) places them.
constexpr ConjunctionPicking PickingFor(int numbers) {
    const BarPlacement bars = BarsFor(numbers);
    const int left = bars.firstBarX - bars.barPitch / 2;
    return {.left = left, .right = left + bars.barPitch * numbers - 1, .bandWidth = bars.barPitch};
}

// Screen 3: how often every other number was drawn together with the tested
// number in the chosen period; a click on a bar or label picks the number.
class ConjunctionAnalyzerScreen : public ScreenWindow {
public:
    ConjunctionAnalyzerScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    void LeftButtonDown(int x, int y) override;

    std::optional<int> PickX() const { return pickX_; }

private:
    ConjunctionPicking Picking();

    std::optional<int> pickX_;  // x of the last accepted click, picked again on every paint
};

}  // namespace morvane
