#pragma once
// The rules of the draw entry grid, apart from any drawing: which number a
// click hits, what a click does to the entry, and when the entry is valid.
#include "history/Draw.h"

namespace morvane {

struct EntryState {
    Draw EntryDraw;       // positions 1..7 regular numbers (0 empty), 8 the bonus (0 none)
    int EntryInvalid = 1;  // 1 while any position is 0
    int ClickX = 0, ClickY = 0;
    int BonusClick = 0;    // 1 for the right button
};

// Whether a click at (x, y) falls inside the grid area and is applied.
inline bool InsideEntryGrid(int x, int y) { return x > 42 && x < 324 && y > 142 && y < 411; }

// The number 1..47 a click point hits, or 0.
int HitNumber(int x, int y);

// Applies the recorded click to the entry; returns the number whose
// selection frame must be erased, or 0.
int ApplyEntryClick(EntryState& entry);

inline bool EntryIsInvalid(const Draw& d) {
    for (int p = 1; p <= 8; ++p)
        if (d[p] == 0) return true;
    return false;
}

// The grid box of number n and its selection frame.
struct Box {
    int left, top, right, bottom;
};
inline constexpr Box GridBox(int n) {
    const int c = (n - 1) / 7, r = (n - 1) % 7;
    return {41 * c + 41, 39 * r + 141, 41 * c + 78, 39 * r + 176};
}
inline constexpr Box SelectionFrame(int n) {
    const int c = (n - 1) / 7, r = (n - 1) % 7;
    return {41 * c + 47, 39 * r + 146, 41 * c + 73, 39 * r + 172};
}

}  // namespace morvane
