#pragma once
// The random numbers screen's own state for the whole run: the set it shows
// and the generator that draws every set of the run.
#include "analyses/RandomNumbers.h"
#include "framework/SharedState.h"

namespace morvane {

struct RandomSetState {
    NumberSet set{};
    // A fixed seed makes the sets repeatable.
    RandomSetGenerator generator;

    void Draw(const GameShape& game) { set = generator.GenerateRandomSet(game); }
    // A set of the range before is drawn again from the new one.
    void GameShapeChanged(const GameShape& now) { Draw(now); }
};

inline RandomSetState& RandomSetOf(SharedState& s) { return s.owned.Of<RandomSetState>(); }

}  // namespace morvane
