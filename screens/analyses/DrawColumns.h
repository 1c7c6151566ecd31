#pragma once
// The columns of the charts that lay out two years of draws side by side, one
// column a draw, the newest at the right: 6 pixels a draw for the 104 draws
// of a game drawn once a week, 3 for the 208 of one drawn twice.
#include <algorithm>

#include "history/Draw.h"

namespace morvane {

struct DrawColumns {
    int columns;  // draws there is room for
    int pitch;    // pixels from one column to the next
    static constexpr int kNewestX = 628;
    static constexpr int kWidth = 624;  // from the left of the oldest column to the newest

    // The x of column k, 1 = the oldest .. columns = the newest.
    constexpr int X(int k) const { return kNewestX - pitch * (columns - k); }
    // The x of draw `row` (1 = the oldest) of `draws` laid out: a history
    // shorter than the columns stands at their right.
    constexpr int XOfDraw(int row, int draws) const { return X(row + columns - draws); }
};

// Room for `draws`, at least the 104 draws of the working table.
constexpr DrawColumns DrawColumnsFor(int draws) {
    const int columns = std::max(draws, kRingSize);
    return {columns, std::min(6, DrawColumns::kWidth / columns)};
}

}  // namespace morvane
