#pragma once
// The arguments the window takes: a results file first, --game NAME, and the options Qt itself
// reads (-platform, -style, -display and the like), with one dash or two.
#include <optional>
#include <string>
#include <string_view>

#include "history/Game.h"

namespace morvane {

struct WindowArguments {
    std::string platform;       // the -platform value, or else $QT_QPA_PLATFORM
    bool displayNamed = false;  // -display was given
    std::optional<GameId> game; // the game --game names, for this run
    std::string file;           // a results file to import, given first: morvane FILE
    std::string error;          // what is wrong with the arguments, empty when nothing is
};

WindowArguments ReadWindowArguments(int argc, char** argv);

// Whether `argument` is one of Qt's window options, as -platform or --style=x.
bool IsQtOption(std::string_view argument);

// Whether the window surely has no display to open on: no platform that
// works without one was chosen, and no X11 or Wayland display is set.
bool HasNoDisplay(const WindowArguments& arguments);

}  // namespace morvane
