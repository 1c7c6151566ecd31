#pragma once
// Routes every push-button id, menu command, internal command and mouse click
// through the shared command table, and opens and closes screens.
#include <memory>

#include "framework/DialogHost.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"

namespace morvane {

class MainMenuWindow;

class App final : public ScreenHost {
public:
    App(SharedState& state, DialogHost& dialogs);
    ~App() override;

    MainFrame& Frame() override { return frame_; }
    ScreenWindow& MainMenu() override;
    ScreenWindow& ScreenInUse() override;

    void Click(ScreenWindow& holder, int id) override;
    void MenuCommand(int command) override;
    void SendInternal(int command) override;
    void Mouse(ScreenWindow& window, MouseButton button, int x, int y) override;

    void Open(std::unique_ptr<ScreenWindow> screen) override;
    void Close(ScreenWindow& screen) override;

private:
    MainFrame frame_;
    MainMenuWindow* mainMenu_;
};

}  // namespace morvane
