// The main menu of every game but Lotto Super 7, drawn offscreen and compared
// pixel for pixel with a stored picture: the game's own title picture, and
// the line under it for a game that has no draws yet.
#include <gtest/gtest.h>

#include "app/NewestDrawLine.h"
#include "support/GameHistories.h"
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

// The line of a game still drawn names its newest draw, whatever came
// before it, and counts that date's MAXMILLIONS draws; Lotto Super 7, no
// longer drawn, and a game with no draws have none.
TEST(MainMenuGames, TheNewestDrawLine) {
    const Game& max = GameOf(GameId::Max);
    const Game& lotto649 = GameOf(GameId::Lotto649);
    const Draw filler = testing::GameDraw(max, {1, 2, 3, 4, 5, 6, 7}, 8);
    const Draw newest = testing::GameDraw(max, {3, 4, 24, 26, 28, 32, 33}, 45);
    const Draw extra = testing::GameDraw(max, {1, 5, 9, 13, 17, 21, 25}, 0);
    struct LineCase {
        const char* name;
        DrawHistory history;
        const char* line;
    };
    const LineCase cases[] = {
        {"Lotto Max, three MAXMILLIONS draws on its newest date, one on the date before",
         testing::FilledHistory(GameId::Max, "2025-11-04", filler, {{"2025-11-04", newest}},
                                {{"2025-10-31", extra}, {"2025-11-04", extra}, {"2025-11-04", extra}, {"2025-11-04", extra}}),
         "Tuesday November 4, 2025: 3 4 24 26 28 32 33, bonus 45, 3 MAXMILLIONS draws"},
        {"Lotto Max, one", testing::FilledHistory(GameId::Max, "2025-11-04", filler, {{"2025-11-04", newest}}, {{"2025-11-04", extra}}),
         "Tuesday November 4, 2025: 3 4 24 26 28 32 33, bonus 45, one MAXMILLIONS draw"},
        {"Lotto Max, none on its newest date",
         testing::FilledHistory(GameId::Max, "2025-11-07", filler, {{"2025-11-04", newest}}, {{"2025-11-04", extra}}),
         "Friday November 7, 2025: 1 2 3 4 5 6 7, bonus 8, no MAXMILLIONS draws"},
        {"Lotto 6/49", testing::FilledHistory(GameId::Lotto649, "2025-11-01", testing::GameDraw(lotto649, {1, 2, 3, 4, 5, 6}, 7),
                                             {{"2025-11-01", testing::GameDraw(lotto649, {5, 11, 19, 30, 41, 49}, 22)}}),
         "Saturday November 1, 2025: 5 11 19 30 41 49, bonus 22"},
        {"Lotto Super 7", testing::WholeLifeHistory(GameId::Super7, "2009-09-18"), ""},
        {"Lotto Max without draws", testing::FilledHistory(GameId::Max, "2009-09-18", filler, {}), ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewestDrawLine(c.history).toStdString(), c.line);
    }
}

}  // namespace
}  // namespace morvane
