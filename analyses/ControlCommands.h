#pragma once
// Handlers of the bonus buttons, the number buttons and the Number to Test
// and Time Period menus.
namespace morvane {

class App;
class ScreenWindow;

// Makes the screen in use show the changed selection.
void RefreshScreen(App& app);

void BonusIncluded(App& app, ScreenWindow& window, int id);
void BonusExcluded(App& app, ScreenWindow& window, int id);
void NumberDown(App& app, ScreenWindow& window, int id);
void NumberUp(App& app, ScreenWindow& window, int id);
void ChooseTestedNumber(App& app, ScreenWindow& window, int command);
void ChoosePeriod(App& app, ScreenWindow& window, int command);

}  // namespace morvane
