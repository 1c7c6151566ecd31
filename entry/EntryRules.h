#pragma once
// The rules of entering a draw, apart from any drawing: what picking a
// number does to the entry, and when the entry is valid.
#include <optional>

#include "history/Draw.h"
#include "history/GameShape.h"

namespace morvane {

// A number picked as a regular number or as the bonus.
struct EntryPick {
    int number;  // 0: a pick that hit no number
    bool bonus;
};

struct EntryState {
    Draw EntryDraw;        // the regular numbers in ascending order (0 empty), then the bonus (0 none)
    int EntryInvalid = 1;  // 1 while any position is 0
    std::optional<EntryPick> Pick;  // the pick not yet applied
};

// Applies and clears the pending pick, then re-checks the entry; returns the
// number whose selection frame must be erased, or 0.
int ApplyEntryPick(EntryState& entry, const GameShape& game);

inline bool EntryIsInvalid(const Draw& d, const GameShape& game) {
    for (int p = 1; p <= game.drawn + game.bonus; ++p)
        if (d[p] == 0) return true;
    return false;
}

}  // namespace morvane
