#pragma once
// Handlers of the main menu, the Exit buttons, sub-screens and help.
namespace morvane {

class App;
class ScreenWindow;

void OpenScreenFromMainMenu(App& app, ScreenWindow& window, int id);
void ExitProgram(App& app, ScreenWindow& window, int id);
void ShowAbout(App& app, ScreenWindow& window, int command);
void ShowHelp(App& app, ScreenWindow& window, int command);
void ExitToMainMenu(App& app, ScreenWindow& window, int id);
void ExitSubScreen(App& app, ScreenWindow& window, int id);
void OpenSubScreen(App& app, ScreenWindow& window, int id);

void GreyMainMenuItems(App& app);
void EnableMainMenuItems(App& app);

}  // namespace morvane
