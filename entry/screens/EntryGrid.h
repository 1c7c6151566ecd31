#pragma once
// The entry screen's grid of numbers: seven rows, a column every seven
// numbers, 41 pixels apart across and 39 down.
#include "framework/Primitives.h"

namespace morvane {

struct EntryGrid {
    int rows = 7;
    int columnPitch = 41, rowPitch = 39;
    // Clicks are applied only strictly inside this area.
    Box area{42, 142, 324, 411};
    // A click's column and row count from this point, truncated toward zero.
    int hitLeft = 38, hitTop = 140;

    constexpr bool Inside(int x, int y) const {
        return x > area.left && x < area.right && y > area.top && y < area.bottom;
    }
    // The number 1..numbers a click point hits, or 0.
    constexpr int NumberAt(int x, int y, int numbers) const {
        const int column = (x - hitLeft) / columnPitch;
        const int row = (y - hitTop) / rowPitch;
        if (column < 0 || column >= Columns(numbers) || row < 0 || row >= rows) return 0;
        const int n = rows * column + row + 1;
        return n <= numbers ? n : 0;
    }
    constexpr int Columns(int numbers) const { return (numbers + rows - 1) / rows; }
    // The box of number n and its selection frame inside it.
    constexpr Box NumberBox(int n) const {
        const int c = (n - 1) / rows, r = (n - 1) % rows;
        return {columnPitch * c + 41, rowPitch * r + 141, columnPitch * c + 78, rowPitch * r + 176};
    }
    constexpr Box SelectionFrame(int n) const {
        const int c = (n - 1) / rows, r = (n - 1) % rows;
        return {columnPitch * c + 47, rowPitch * r + 146, columnPitch * c + 73, rowPitch * r + 172};
    }
};
inline constexpr EntryGrid kEntryGrid{};

}  // namespace morvane
