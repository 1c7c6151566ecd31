#pragma once
#include "framework/ScreenWindow.h"

namespace morvane {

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
