#pragma once

namespace morvane {

class ScreenHost;
class ScreenWindow;

// "Generate New Random Numbers": repaint, then draw a new set.
void GenerateNewRandomNumbers(ScreenHost& app, ScreenWindow& window, int id);

}  // namespace morvane
