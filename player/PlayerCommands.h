#pragma once
// The main menu's "Player" menu: opens the player's window on the view its
// item names, or brings the one already open forward on it.
namespace morvane {

class PlayerWindow;
class ScreenHost;
class ScreenWindow;

void OpenPlayerWindow(ScreenHost& app, ScreenWindow& window, int command);

// The player's window of the program, or nullptr while none was opened.
PlayerWindow* FindPlayerWindow(ScreenHost& app);

}  // namespace morvane
