/*
 * Answers the command by asking for a repaint and replacing the shared random set with a newly
 * generated one.
 */
#include "screens/analyses/RandomCommands.h"

#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "screens/analyses/RandomSet.h"

namespace morvane {

void GenerateNewRandomNumbers(ScreenHost& app, ScreenWindow& window, int) {
    window.InvalidateDrawingArea();
    RandomSetOf(app.state).Draw(app.state.history.game);
}

}  // namespace morvane
