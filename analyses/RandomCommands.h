#pragma once

namespace morvane {

class App;
class ScreenWindow;

// "Generate New Random Numbers": repaint, then draw a new set.
void GenerateNewRandomNumbers(App& app, ScreenWindow& window, int id);

}  // namespace morvane
