// The main menu of every game but Lotto Super 7, drawn offscreen and compared
// pixel for pixel with a stored picture: the game's own title picture, and
// the line under it for a game that has no draws yet.
#include <gtest/gtest.h>

#include "support/GoldenPicture.h"
#include "support/Harness.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;

struct MainMenuCase {
    const char* golden;
    GameId game;
    GameDraws draws;
};

TEST(MainMenuGames, MatchTheStoredPicture) {
    const MainMenuCase cases[] = {
        {"max-main-menu", GameId::Max, GameDraws::WholeLife},
        {"649-main-menu", GameId::Lotto649, GameDraws::WholeLife},
        {"max-main-menu-no-draws", GameId::Max, GameDraws::None},
    };
    for (const MainMenuCase& c : cases) {
        SCOPED_TRACE(c.golden);
        Harness h(c.game, c.draws);
        testing::ExpectGolden(h.Painted().Surface(), c.golden);
    }
}

}  // namespace
}  // namespace morvane
