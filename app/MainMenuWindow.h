#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

// The screen each main menu button opens.
struct MainMenuScreen {
    int id;
    int state;
    const char* caption;
};
const MainMenuScreen* MainMenuScreenForId(int id);

// Screen state 0: the title picture, ten screen buttons and "Exit Program".
class MainMenuWindow : public ScreenWindow {
public:
    explicit MainMenuWindow(ScreenHost& app);
    void Paint(DeviceContext& dc) override;

protected:
    // A results file dropped on the window is offered for import.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage titlePicture_;
};

}  // namespace morvane
