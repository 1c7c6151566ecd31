#pragma once
// "Update results" in the main menu's File menu: the official results of
// the game shown, downloaded with a progress dialog and Cancel, imported as
// `morvane update` imports them, and what they brought told in a message.
namespace morvane {

class MainMenuWindow;
class ScreenHost;

// Returns true when the history shown changed, which the window shows
// before the summary is told.
bool UpdateShownGame(ScreenHost& host, MainMenuWindow& window);

// Puts "Update results" first in the main menu's File menu.
void AddUpdateCommand(ScreenHost& host, MainMenuWindow& window);

}  // namespace morvane
