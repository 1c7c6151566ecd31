#pragma once
// Handlers of the bonus buttons, the number buttons and the Number to Test
// and Time Period menus.
namespace morvane {

class ScreenHost;
class ScreenWindow;

// Makes the screen in use show the changed selection.
void RefreshScreen(ScreenHost& app);

void BonusIncluded(ScreenHost& app, ScreenWindow& window, int id);
void BonusExcluded(ScreenHost& app, ScreenWindow& window, int id);
void NumberDown(ScreenHost& app, ScreenWindow& window, int id);
void NumberUp(ScreenHost& app, ScreenWindow& window, int id);
void ChooseTestedNumber(ScreenHost& app, ScreenWindow& window, int command);
void ChoosePeriod(ScreenHost& app, ScreenWindow& window, int command);

}  // namespace morvane
