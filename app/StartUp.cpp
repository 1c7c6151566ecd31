#include "app/StartUp.h"

#include "app/SharedState.h"

namespace morvane {

void PrepareSharedState(SharedState& state) {
    state.ScreenState = 0;
    state.history = InitialHistory();
    state.history.ClearBlankRow();
    state.TestedNumber = 1;
    state.BonusMode = 8;
}

}  // namespace morvane
