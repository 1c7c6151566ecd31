#include "app/HandedImport.h"

#include <QApplication>
#include <QCoreApplication>
#include <optional>

#include "app/DropImport.h"
#include "app/GameCommands.h"
#include "app/MainMenuWindow.h"
#include "framework/MainFrame.h"
#include "framework/ScreenHost.h"
#include "framework/SharedState.h"
#include "resources/CommandIds.h"

namespace morvane {

void ImportIntoWindow(ScreenHost& host, const std::string& file, const RaiseListener::Answer& answer) {
    host.Frame().BringToFront();
    // A screen or a dialog may hold draws or a question of its own: the
    // history is replaced only under the main menu, as a drop is. Only the
    // command is told, in English as its messages are.
    std::string busy;
    if (QApplication::activeModalWidget() != nullptr)
        busy = "Nothing was imported: Morvane's window is waiting for an answer in a dialog; answer it and import again.";
    else if (host.state.ScreenState != Screen::MainMenu)
        busy = "Nothing was imported: Morvane's window shows a screen; go back to its main menu and import again.";
    if (!busy.empty()) {
        if (answer) answer(false, busy);
        return;
    }
    auto& menu = static_cast<MainMenuWindow&>(host.MainMenu());
    // The window turns to the file's game, as a start on the file does, so
    // that its screens show the draws the file brings.
    if (const std::optional<GameId> game = ResultsFileGame(file); game && *game != host.state.history.gameId)
        ChooseGame(host, menu, GameMenuItem(*game));
    ImportHandedFile(host, menu, file, answer, [&menu] { menu.ShowGame(); });
}

}  // namespace morvane
