#include "screens/analyses/RandomCommands.h"

#include "analyses/RandomNumbers.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"

namespace morvane {

void GenerateNewRandomNumbers(ScreenHost& app, ScreenWindow& window, int) {
    window.InvalidateDrawingArea();
    app.state.RandomSet = app.state.RandomGenerator.GenerateRandomSet(app.state.history.game);
}

}  // namespace morvane
