#pragma once
#include <memory>
#include <string>

namespace morvane {

class ScreenHost;
class ScreenWindow;

// Constructs the screen of `screenState` with its caption; nullptr for a
// screen the program does not have.
std::unique_ptr<ScreenWindow> MakeScreen(ScreenHost& app, int screenState, std::string caption);

}  // namespace morvane
