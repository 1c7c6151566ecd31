#pragma once
#include <algorithm>
#include <optional>

#include "framework/ScreenWindow.h"

namespace morvane {

// One row band a number from y 24, as tall as the grid's room allows (7
// pixels for 47 numbers, 6 for 49 or 50), one column a draw of the last two
// years (DrawColumns).
struct PatternsGrid {
    static constexpr int kRoom = 333;  // y 24..356, above the ticks
    int firstRowY = 24;
    int rowPitch = 7;
    // The number whose band holds y, or 0 outside the grid.
    constexpr int NumberAt(int y, int numbers) const {
        const int bottom = firstRowY + rowPitch * numbers;
        return y >= firstRowY && y < bottom ? (y - firstRowY) / rowPitch + 1 : 0;
    }
    constexpr int BandTop(int number) const { return firstRowY + rowPitch * (number - 1); }
    constexpr int BandCentre(int number) const { return BandTop(number) + rowPitch / 2; }
};
constexpr PatternsGrid PatternsGridFor(int numbers) {
    return {.rowPitch = std::min(7, PatternsGrid::kRoom / numbers)};
}

// Screen 6: the draws of the last two years as a grid of marks, one row per number, the
// indicated number's marks in yellow; a click on a row indicates its number.
class PatternsScreen : public ScreenWindow {
public:
    PatternsScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    void InternalCommand(int command) override;
    void LeftButtonDown(int x, int y) override;
    // The headings, then each number's row: in how many of the draws it is
    // marked and how far back its newest mark stands; the indicated one says so.
    std::vector<ScreenItem> AccessibleItems() const override;

private:
    // Takes a pending click, then redraws the heading values and every mark.
    void DrawMarks(DeviceContext& dc);

    std::optional<int> pendingNumber_;  // picked by a click, not yet taken
};

}  // namespace morvane
