#pragma once
// What a screen may ask of the program around it: the shared state, the
// dialogs, and routing of its buttons, menus, internal commands and clicks.
// The program implements it; screens never see the program itself.
#include <memory>

#include "framework/SharedState.h"

namespace morvane {

class DialogHost;
class MainFrame;
class ScreenWindow;

enum class MouseButton { Left, Right };

class ScreenHost {
public:
    ScreenHost(SharedState& s, DialogHost& d) : state(s), dialogs(d) {}
    virtual ~ScreenHost() = default;
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    SharedState& state;
    DialogHost& dialogs;

    virtual MainFrame& Frame() = 0;
    virtual ScreenWindow& MainMenu() = 0;
    virtual ScreenWindow& ScreenInUse() = 0;

    // A push button of `holder` was clicked.
    virtual void Click(ScreenWindow& holder, int id) = 0;
    // A menu command of the screen in use; ignored unless its menu offers it enabled.
    virtual void MenuCommand(int command) = 0;
    // Sends an internal command to the screen in use and returns when it has run.
    virtual void SendInternal(int command) = 0;
    virtual void Mouse(ScreenWindow& window, MouseButton button, int x, int y) = 0;

    virtual void Open(std::unique_ptr<ScreenWindow> screen) = 0;
    virtual void Close(ScreenWindow& screen) = 0;
};

}  // namespace morvane
