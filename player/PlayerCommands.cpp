#include "player/PlayerCommands.h"

#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "player/PlayerWindow.h"
#include "player/TableExport.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// The window is a child of the main frame, so that it goes with the program;
// it is found again by this name.
const QString kPlayerWindowName = QStringLiteral("PlayerWindow");

}  // namespace

PlayerWindow* FindPlayerWindow(ScreenHost& app) {
    return dynamic_cast<PlayerWindow*>(
        app.Frame().findChild<QWidget*>(kPlayerWindowName, Qt::FindDirectChildrenOnly));
}

void OpenPlayerWindow(ScreenHost& app, ScreenWindow&, int command) {
    PlayerWindow* window = FindPlayerWindow(app);
    if (!window) {
        window = new PlayerWindow(app.state.history, &app.Frame());
        window->setObjectName(kPlayerWindowName);
        AddTableCommands(*window, app.dialogs);
    }
    window->Show(command == Menu::Odds ? PlayerView::Odds : PlayerView::Chance);
}

}  // namespace morvane
