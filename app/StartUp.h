#pragma once

namespace morvane {

struct SharedState;

// The start-up values of the shared data: the built-in history with its
// working table and blank row, the first random set and the first selections.
void PrepareSharedState(SharedState& state);

}  // namespace morvane
