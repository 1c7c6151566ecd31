/*
 * Refits the shared selections after a history change: an unchanged shape returns at once, a new
 * one resets dependent state.
 */
#include "framework/SelectionsFit.h"

#include <algorithm>

namespace morvane {

void FitSelectionsToGame(SharedState& s, const GameShape& before) {
    const GameShape& now = s.history.game;
    if (now == before) return;
    s.owned.GameShapeChanged(now);
    s.TestedNumber = std::clamp(s.TestedNumber, 1, now.numbers);
}

}  // namespace morvane
