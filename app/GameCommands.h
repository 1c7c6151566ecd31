#pragma once
// The main menu's Game menu: which game the window shows.
#include "history/Game.h"

namespace morvane {

class ScreenHost;
class ScreenWindow;

// The Game menu's item of `game`, and the game of an item: one item for each
// game of the games' table, in its order, from Menu::FirstGame on.
int GameMenuItem(GameId game);
int LastGameMenuItem();
GameId GameOfMenuItem(int command);

// Shows the game of `command` on the main menu: its saved history is loaded
// as at start-up, a problem with it told, and the choice remembered for the
// next start.
void ChooseGame(ScreenHost& app, ScreenWindow& window, int command);

}  // namespace morvane
