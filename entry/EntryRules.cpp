/*
 * Applies a pending pick to an entry that holds its regular numbers from position 1 and its bonus
 * just after them. A regular pick toggles its number, a bonus pick replaces the bonus, and a
 * number cannot become both.
 */
#include "entry/EntryRules.h"

#include <utility>

namespace morvane {

int ApplyEntryPick(EntryState& e, const GameShape& game) {
    Draw& d = e.EntryDraw;
    const int bonusAt = game.drawn + 1;
    int erased = 0;
    // Taking the pick out clears it, so a later call without a new pick only rechecks validity.
    const std::optional<EntryPick> pick = std::exchange(e.Pick, std::nullopt);
    if (pick && pick->number != 0) {
        const int n = pick->number;
        if (pick->bonus) {
            // A bonus pick on a regular number leaves the entry as it is.
            bool regular = false;
            for (int p = 1; p <= game.drawn; ++p) regular |= d[p] == n;
            if (!regular) {
                if (d[bonusAt] != 0 && d[bonusAt] != n) erased = d[bonusAt];
                d[bonusAt] = static_cast<std::uint8_t>(n);
            }
        } else if (d[bonusAt] != n) {
            int at = 0;
            for (int p = 1; p <= game.drawn && at == 0; ++p)
                if (d[p] == n) at = p;
            if (at != 0) {
                erased = n;
                d[at] = 0;
            } else {
                // When no position is free the pick is dropped.
                for (int p = 1; p <= game.drawn; ++p) {
                    if (d[p] == 0) {
                        d[p] = static_cast<std::uint8_t>(n);
                        break;
                    }
                }
            }
            // Empty positions sort to the front: removing 5 from 5, 9, 12 leaves 0, 9, 12.
            for (int a = 1; a < game.drawn; ++a)
                for (int b = a + 1; b <= game.drawn; ++b)
                    if (d[a] > d[b]) std::swap(d[a], d[b]);
        }
    }
    e.EntryInvalid = EntryIsInvalid(d, game) ? 1 : 0;
    return erased;
}

}  // namespace morvane
