#pragma once
// Handlers of the main menu, the Exit buttons, sub-screens and help.
#include "history/Game.h"
#include "resources/DialogResource.h"

namespace morvane {

class ScreenHost;
class ScreenWindow;

void OpenScreenFromMainMenu(ScreenHost& app, ScreenWindow& window, int id);
void ExitProgram(ScreenHost& app, ScreenWindow& window, int id);
void ShowAbout(ScreenHost& app, ScreenWindow& window, int command);
// The help dialog of the command, as it reads for the game shown.
void ShowHelp(ScreenHost& app, ScreenWindow& window, int command);
// The game's title, first draw ("Friday June 10, 1994") and count of
// numbers, as its help texts name them.
HelpGame HelpGameOf(GameId id);
void ExitToMainMenu(ScreenHost& app, ScreenWindow& window, int id);
void ExitSubScreen(ScreenHost& app, ScreenWindow& window, int id);
void OpenSubScreen(ScreenHost& app, ScreenWindow& window, int id);

// Whether the window may close now: the screen in use is asked first, as
// its own Exit would be; the entry screen may save or keep its entry.
bool ConfirmClose(ScreenHost& app);

void GreyMainMenuItems(ScreenHost& app);
void EnableMainMenuItems(ScreenHost& app);

}  // namespace morvane
