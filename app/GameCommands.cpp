/*
 * Turns Game menu commands into games and back, and switches the window to the chosen game. A
 * command is Menu::FirstGame plus the game's place in Games(), so the command ids from there on
 * must stay free for the whole table.
 */
#include "app/GameCommands.h"

#include <stdexcept>
#include <string>

#include "app/GameSetting.h"
#include "app/MainMenuWindow.h"
#include "app/StartUp.h"
#include "framework/ScreenHost.h"
#include "player/PlayerCommands.h"
#include "player/PlayerWindow.h"
#include "resources/CommandIds.h"

namespace morvane {
namespace {

// The index of `game` in the games' table.
int IndexOf(GameId game) {
    const std::span<const Game> games = Games();
    for (std::size_t g = 0; g < games.size(); ++g)
        if (games[g].id == game) return static_cast<int>(g);
    throw std::logic_error("no game of id " + std::to_string(static_cast<int>(game)));
}

}  // namespace

int GameMenuItem(GameId game) { return Menu::FirstGame + IndexOf(game); }

int LastGameMenuItem() { return Menu::FirstGame + static_cast<int>(Games().size()) - 1; }

// The inverse of GameMenuItem: FirstGame + 2 gives the table's third game. A command outside the
// range throws.
GameId GameOfMenuItem(int command) {
    if (command < Menu::FirstGame || command > LastGameMenuItem())
        throw std::logic_error("no game for the menu command " + std::to_string(command));
    return Games()[static_cast<std::size_t>(command - Menu::FirstGame)].id;
}

void ChooseGame(ScreenHost& app, ScreenWindow&, int command) {
    auto& menu = dynamic_cast<MainMenuWindow&>(app.MainMenu());
    const GameId game = GameOfMenuItem(command);
    if (app.state.ScreenState != Screen::MainMenu || game == app.state.history.gameId) {
        menu.ShowGame();  // the item of the game shown stays the one checked
        return;
    }
    // The state is switched before the menu and the player window are refreshed. A problem does
    // not stop the switch or the remembering; it is reported last, over the new game.
    const std::string problem = PrepareSharedState(app.state, game);
    RememberGame(GameOf(game));
    menu.ShowGame();
    if (PlayerWindow* player = FindPlayerWindow(app)) player->FollowGame();
    ReportStartUpProblem(app, problem);
}

}  // namespace morvane
