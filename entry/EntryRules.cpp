#include "entry/EntryRules.h"

#include <utility>

namespace morvane {

int HitNumber(int x, int y) {
    // Truncation toward zero, as the quotients of the grid are taken.
    const int column = (x - 38) / 41;
    const int row = (y - 140) / 39;
    if (column < 0 || column > 6 || row < 0 || row > 6) return 0;
    if (7 * column + row >= kNumbers) return 0;
    return 7 * column + row + 1;
}

int ApplyEntryClick(EntryState& e) {
    Draw& d = e.EntryDraw;
    int erased = 0;
    if (e.BonusClick == 1) {
        const int n = HitNumber(e.ClickX, e.ClickY);
        bool regular = false;
        for (int p = 1; p <= 7; ++p) regular |= n != 0 && d[p] == n;
        if (n != 0 && !regular) {
            if (d[8] != 0 && d[8] != n) erased = d[8];
            d[8] = static_cast<std::uint8_t>(n);
        }
        e.ClickX = e.ClickY = -1;
    }
    if (const int n = HitNumber(e.ClickX, e.ClickY); n != 0 && d[8] != n) {
        int at = 0;
        for (int p = 1; p <= 7 && at == 0; ++p)
            if (d[p] == n) at = p;
        if (at != 0) {
            erased = n;
            d[at] = 0;
        } else {
            for (int p = 1; p <= 7; ++p) {
                if (d[p] == 0) {
                    d[p] = static_cast<std::uint8_t>(n);
                    break;
                }
            }
        }
        for (int a = 1; a <= 6; ++a)
            for (int b = a + 1; b <= 7; ++b)
                if (d[a] > d[b]) std::swap(d[a], d[b]);
    }
    e.EntryInvalid = EntryIsInvalid(d) ? 1 : 0;
    return erased;
}

}  // namespace morvane
