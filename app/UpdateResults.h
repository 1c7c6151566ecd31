#pragma once
// "Update results" in the main menu's File menu: the official results of
// the game shown, downloaded with a progress dialog and Cancel, imported as
// `morvane update` imports them, and what they brought told in a message.
class QAction;

namespace morvane {

class MainMenuWindow;
class ScreenHost;

// Returns true when the history shown changed, which the window shows
// before the summary is told.
bool UpdateShownGame(ScreenHost& host, MainMenuWindow& window);

// "Update results", for the main menu's File menu, which places it.
QAction* MakeUpdateAction(ScreenHost& host, MainMenuWindow& window);

}  // namespace morvane
