#pragma once
// Where the date panel shows a draw's numbers: a box for each regular number,
// 38 pixels apart, then the bonus box, the whole row centred in the panel.
// Seven and a bonus fill it from x = 322 to 623; with fewer regular numbers
// the row closes in from both sides by half a box each.
#include "framework/Primitives.h"

namespace morvane {

struct DrawNumberBoxes {
    int drawn;  // regular numbers, boxes 1..drawn
    int inset;  // how far the row closes in on each side

    constexpr Box Regular(int k) const { return {38 * k + 284 + inset, 158, 38 * k + 317 + inset, 194}; }
    constexpr Box Bonus() const { return {590 - inset, 158, 623 - inset, 194}; }
    // Where the numbers' texts start.
    constexpr int RegularTextX(int k) const { return 38 * k + 289 + inset; }
    constexpr int BonusTextX() const { return 595 - inset; }
    static constexpr int kTextY = 168;
};

constexpr DrawNumberBoxes NumberBoxesFor(int drawn) { return {drawn, 19 * (7 - drawn)}; }

}  // namespace morvane
