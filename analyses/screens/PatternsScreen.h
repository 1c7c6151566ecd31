#pragma once
#include <optional>

#include "framework/ScreenWindow.h"

namespace morvane {

// One row band of 7 pixels a number from y 24, one column of 6 pixels a draw.
struct PatternsGrid {
    int firstRowY = 24;
    int rowPitch = 7;
    int columnPitch = 6;
    int firstColumnX = 4;  // column 0; row r of the working table stands at 6r + 4
    // The number whose band holds y, or 0 outside the grid.
    constexpr int NumberAt(int y, int numbers) const {
        const int bottom = firstRowY + rowPitch * numbers;
        return y >= firstRowY && y < bottom ? (y - firstRowY) / rowPitch + 1 : 0;
    }
    constexpr int BandCentre(int number) const { return firstRowY + rowPitch * (number - 1) + rowPitch / 2; }
    constexpr int ColumnX(int row) const { return columnPitch * row + firstColumnX; }
};
inline constexpr PatternsGrid kPatternsGrid{};

// Screen 6: the last 104 draws as a grid of marks, one row per number, the
// indicated number's marks in yellow; a click on a row indicates its number.
class PatternsScreen : public ScreenWindow {
public:
    PatternsScreen(ScreenHost& app, const ScreenIdentity& identity);
    void Paint(DeviceContext& dc) override;
    void InternalCommand(int command) override;
    void LeftButtonDown(int x, int y) override;

private:
    // Takes a pending click, then redraws the heading values and every mark.
    void DrawMarks(DeviceContext& dc);

    std::optional<int> pendingNumber_;  // picked by a click, not yet taken
};

}  // namespace morvane
