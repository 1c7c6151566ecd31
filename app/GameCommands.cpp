#include "app/GameCommands.h"

#include <array>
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

struct GameItem {
    GameId game;
    int command;
};

constexpr std::array<GameItem, 3> kGameItems{{
    {GameId::Super7, Menu::ShowSuper7},
    {GameId::Max, Menu::ShowMax},
    {GameId::Lotto649, Menu::ShowLotto649},
}};

}  // namespace

int GameMenuItem(GameId game) {
    for (const GameItem& item : kGameItems)
        if (item.game == game) return item.command;
    throw std::logic_error("no Game menu item for game " + std::string(GameOf(game).name));
}

GameId GameOfMenuItem(int command) {
    for (const GameItem& item : kGameItems)
        if (item.command == command) return item.game;
    throw std::logic_error("no game for the menu command " + std::to_string(command));
}

void ChooseGame(ScreenHost& app, ScreenWindow&, int command) {
    auto& menu = dynamic_cast<MainMenuWindow&>(app.MainMenu());
    const GameId game = GameOfMenuItem(command);
    if (app.state.ScreenState != Screen::MainMenu || game == app.state.history.gameId) {
        menu.ShowGame();  // the item of the game shown stays the one checked
        return;
    }
    const std::string problem = PrepareSharedState(app.state, game);
    RememberGame(GameOf(game));
    menu.ShowGame();
    if (PlayerWindow* player = FindPlayerWindow(app)) player->FollowGame();
    ReportStartUpProblem(app, problem);
}

}  // namespace morvane
