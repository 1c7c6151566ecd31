/*
 * Answers the command by invalidating the drawing area and storing a fresh set in the application
 * state.
 */
#include "analyses/RandomCommands.h"

#include "analyses/RandomNumbers.h"
#include "app/App.h"
#include "app/ScreenWindow.h"

namespace morvane {

void GenerateNewRandomNumbers(App& app, ScreenWindow& window, int) {
    window.InvalidateDrawingArea();
    app.state.RandomSet = GenerateRandomSet();
}

}  // namespace morvane
