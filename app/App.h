#pragma once
// Routes every push-button id, menu command, internal command and mouse click
// through the shared command table, and opens and closes screens.
#include <memory>

#include "app/DialogHost.h"
#include "app/MainFrame.h"
#include "app/SharedState.h"

namespace morvane {

class ScreenWindow;
class MainMenuWindow;

enum class MouseButton { Left, Right };

class App {
public:
    App(SharedState& state, DialogHost& dialogs);
    ~App();

    SharedState& state;
    DialogHost& dialogs;

    MainFrame& Frame() { return frame_; }
    MainMenuWindow& MainMenu() { return *mainMenu_; }
    ScreenWindow& ScreenInUse();

    // A push button of `holder` was clicked.
    void Click(ScreenWindow& holder, int id);
    // A menu command of the screen in use; ignored unless its menu offers it enabled.
    void MenuCommand(int command);
    // Sends an internal command to the screen in use and returns when it has run.
    void SendInternal(int command);
    void Mouse(ScreenWindow& window, MouseButton button, int x, int y);

    void Open(std::unique_ptr<ScreenWindow> screen);
    void Close(ScreenWindow& screen);

private:
    MainFrame frame_;
    MainMenuWindow* mainMenu_;
};

}  // namespace morvane
