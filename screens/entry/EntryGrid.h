#pragma once
// The entry screen's grid of numbers: seven rows, a column every seven
// numbers. Up to seven columns (49 numbers) stand 41 pixels apart; more are
// drawn closer, with narrower boxes, so that the grid ends before the
// buttons and the instruction boxes at x = 353.
#include "framework/Primitives.h"

namespace morvane {

struct EntryGrid {
    int rows = 7;
    int columnPitch = 41, rowPitch = 39;
    int left = 41, top = 141;          // of number 1's box
    int boxWidth = 37, boxHeight = 35;
    // Clicks are applied only strictly inside this area.
    Box area{42, 142, 324, 411};

    constexpr bool Inside(int x, int y) const {
        return x > area.left && x < area.right && y > area.top && y < area.bottom;
    }
    // The number 1..numbers a click point hits, or 0. A column's hits start
    // in the gap before its boxes, a row's one pixel above them; the
    // quotients are truncated toward zero.
    constexpr int NumberAt(int x, int y, int numbers) const {
        const int hitLeft = left - (columnPitch - boxWidth - 1), hitTop = top - 1;
        const int column = (x - hitLeft) / columnPitch;
        const int row = (y - hitTop) / rowPitch;
        if (column < 0 || column >= Columns(numbers) || row < 0 || row >= rows) return 0;
        const int n = rows * column + row + 1;
        return n <= numbers ? n : 0;
    }
    constexpr int Columns(int numbers) const { return (numbers + rows - 1) / rows; }
    // The box of number n, its selection frame inside it and where its digits start.
    constexpr Box NumberBox(int n) const {
        const int x = left + columnPitch * ((n - 1) / rows), y = top + rowPitch * ((n - 1) % rows);
        return {x, y, x + boxWidth, y + boxHeight};
    }
    constexpr Box SelectionFrame(int n) const {
        const Box b = NumberBox(n);
        return {b.left + 6, b.top + 5, b.right - 5, b.bottom - 4};
    }
    // The two digits stay centred in a narrower box.
    constexpr int TextX(int n) const { return NumberBox(n).left + 11 - (37 - boxWidth) / 2; }
    constexpr int TextY(int n) const { return NumberBox(n).top + 10; }
};

// The grid for numbers 1..numbers: Lotto Super 7's 47 and any game of up to
// 49 keep the seven columns 41 pixels apart; 50 takes eight columns 38 apart.
constexpr EntryGrid EntryGridFor(int numbers) {
    constexpr int kRightmost = 344;  // the grid's right edge at the most, before the buttons
    EntryGrid g;
    const int columns = g.Columns(numbers);
    if (columns > 1) {
        const int widest = (kRightmost - g.left - g.boxWidth) / (columns - 1);
        if (widest < g.columnPitch) {
            g.columnPitch = widest;
            g.boxWidth = widest - 4;
        }
    }
    const Box last = g.NumberBox(g.rows * columns);
    g.area = {g.left + 1, g.top + 1, last.right, last.bottom + 1};
    return g;
}

// The entry's boxes above the grid: the regular numbers 41 pixels apart from
// x = 19, then the bonus box just after the last of them.
struct EntryBoxes {
    int drawn;  // regular numbers, boxes 1..drawn

    constexpr Box Regular(int j) const { return {41 * j - 22, 67, 41 * j + 14, 103}; }
    constexpr Box Bonus() const { return {41 * drawn + 20, 67, 41 * drawn + 56, 103}; }
    // Where the numbers' texts start.
    constexpr int RegularTextX(int j) const { return 41 * j - 16; }
    constexpr int BonusTextX() const { return 41 * drawn + 26; }
    static constexpr int kTextY = 77;
};

static_assert(EntryBoxes{7}.Bonus().left == 307 && EntryBoxes{7}.BonusTextX() == 313);

}  // namespace morvane
