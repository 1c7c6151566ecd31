#pragma once
// The main menu's Language menu: English or Français, shown at once and
// remembered for the next start.
namespace morvane {

class ScreenHost;
class ScreenWindow;

void ChooseLanguage(ScreenHost& app, ScreenWindow& window, int command);

// Checks the Language menu's item of the language the window shows.
void ShowLanguageChoice(ScreenWindow& mainMenu);

}  // namespace morvane
